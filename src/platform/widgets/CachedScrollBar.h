#pragma once

#include "DrawingCache.h"

#include <QScrollBar>

namespace norva {

// A scroll bar that keeps its last drawing and draws again only when its look changes: its size,
// state, colours and where its slider is, not the range behind the slider. A grid lays its scroll
// bars out, and Qt repaints them, on every row added; a long list's slider no longer moves then.
// It paints its own background, so that those repaints stop at it and spare the frames behind.
class CachedScrollBar : public QScrollBar {
public:
    explicit CachedScrollBar(Qt::Orientation orientation, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // All the bar's drawing depends on: where its slider is, not the range behind it.
    struct Look {
        QSize size;
        qreal pixelRatio;
        int state;
        int orientation;
        int direction;
        QRect slider;
        bool empty;
        bool atMinimum;
        bool atMaximum;
        qint64 palette;
        const QStyle* style;
        bool operator==(const Look&) const = default;
        friend size_t qHash(const Look& look, size_t seed) {
            return qHashMulti(seed, look.state, look.slider.x(), look.slider.y(), look.slider.width(),
                              look.slider.height());
        }
    };
    Look look(const QStyleOptionSlider& option) const;

    DrawingCache<Look> m_drawn{256 << 10};
    bool m_pressed = false;
};

} // namespace norva
