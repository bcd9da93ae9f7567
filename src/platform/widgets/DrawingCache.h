#pragma once

#include <QCache>
#include <QColor>
#include <QPainter>
#include <QPixmap>
#include <algorithm>
#include <functional>

namespace norva {

// What a widget paints the same way again and again, kept by its look: each look is drawn once and
// copied from then on. Once about `mostBytes` are kept, the least recently copied drawings go first.
// `Look` holds all a drawing depends on, with == and a qHash.
template <typename Look> class DrawingCache {
public:
    explicit DrawingCache(qsizetype mostBytes) : m_kept(mostBytes) {}

    // The drawing of `look`: `size` pixels at `pixelRatio`, filled with `background` and painted by
    // `draw`, which says false for a look it leaves to be drawn otherwise. None for such a look, nor
    // for one larger than all that is kept.
    const QPixmap* find(const Look& look, const QSize& size, qreal pixelRatio, const QColor& background,
                        const std::function<bool(QPainter&)>& draw) const {
        if (const QPixmap* kept = m_kept.object(look))
            return kept->isNull() ? nullptr : kept;
        auto* pixmap = new QPixmap(size * pixelRatio);
        pixmap->setDevicePixelRatio(pixelRatio);
        pixmap->fill(background);
        QPainter painter(pixmap);
        const bool drawn = draw(painter);
        painter.end();
        if (!drawn)
            *pixmap = QPixmap();
        const qsizetype bytes = qsizetype(pixmap->width()) * pixmap->height() * 4;
        if (!m_kept.insert(look, pixmap, std::max<qsizetype>(bytes, 1)) || !drawn)
            return nullptr;
        return m_kept.object(look);
    }

    void clear() { m_kept.clear(); }

private:
    mutable QCache<Look, QPixmap> m_kept;
};

} // namespace norva
