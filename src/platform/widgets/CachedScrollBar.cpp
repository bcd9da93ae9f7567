/*
 * Paints an idle scroll bar from a cached pixmap and hands over to QScrollBar while the mouse is
 * over it or holds it. paintEvent() builds the style option, look() reduces it to a key, and the
 * cache returns the pixmap kept for that key or has the style draw a new one.
 */
#include "CachedScrollBar.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionSlider>

namespace norva {

CachedScrollBar::CachedScrollBar(Qt::Orientation orientation, QWidget* parent)
    : QScrollBar(orientation, parent) {
    setAutoFillBackground(true);
}

CachedScrollBar::Look CachedScrollBar::look(const QStyleOptionSlider& option) const {
    const QRect slider =
        style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, this);
    return {size(),
            devicePixelRatio(),
            int(option.state),
            int(option.orientation),
            int(option.direction),
            slider,
            option.minimum == option.maximum,
            option.sliderPosition == option.minimum,
            option.sliderPosition == option.maximum,
            option.palette.cacheKey(),
            style()};
}

void CachedScrollBar::paintEvent(QPaintEvent* event) {
    // Under the mouse or pressed, its parts light up as Qt alone knows: the style draws it then.
    if (m_pressed || underMouse()) {
        QScrollBar::paintEvent(event);
        return;
    }
    QStyleOptionSlider option;
    initStyleOption(&option);
    option.subControls = QStyle::SC_All;
    option.activeSubControls = QStyle::SC_None;
    const QPixmap* drawn = m_drawn.find(
        look(option), size(), devicePixelRatio(), palette().color(backgroundRole()), [&](QPainter& painter) {
            style()->drawComplexControl(QStyle::CC_ScrollBar, &option, &painter, this);
            return true;
        });
    // The cache holds 262144 bytes at 4 per pixel, so a drawing above 65536 pixels gets no pixmap
    // and is painted directly.
    if (!drawn) {
        QScrollBar::paintEvent(event);
        return;
    }
    QPainter(this).drawPixmap(0, 0, *drawn);
}

void CachedScrollBar::mousePressEvent(QMouseEvent* event) {
    m_pressed = true;
    QScrollBar::mousePressEvent(event);
}

void CachedScrollBar::mouseReleaseEvent(QMouseEvent* event) {
    QScrollBar::mouseReleaseEvent(event);
    // Cleared after the base class has handled the release, so a repaint during it still goes to
    // Qt; update() then brings back the resting look.
    m_pressed = false;
    update();
}

} // namespace norva
