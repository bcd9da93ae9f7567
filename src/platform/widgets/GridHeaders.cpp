/*
 * Draws a grid's row numbers and column titles while avoiding repeated work. The row numbers keep
 * two results between paints: the measured size, held until the digit count, font or style
 * changes, and a pixmap of each number, looked up by what its drawing depends on. A style change
 * drops both.
 */
#include "GridHeaders.h"

#include <QEvent>
#include <QPainter>
#include <QStyleOptionHeaderV2>

namespace norva {

RowNumbersHeader::RowNumbersHeader(QWidget* parent) : QHeaderView(Qt::Vertical, parent) {
    // As the table's own header.
    setSectionsClickable(true);
    setHighlightSections(true);
}

QSize RowNumbersHeader::sizeHint() const {
    // Going from 99 to 100 rows changes the digits from 2 to 3 and measures again; going from 100
    // to 101 returns the kept size.
    const qsizetype digits = count() == 0 ? 0 : QString::number(count()).size();
    if (digits != m_digits || !m_size.isValid()) {
        m_size = QHeaderView::sizeHint();
        m_digits = digits;
    }
    return m_size;
}

void RowNumbersHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const {
    if (!rect.isValid())
        return;
    QStyleOptionHeaderV2 option;
    initStyleOption(&option);
    initStyleOptionForIndex(&option, logicalIndex);
    const SectionLook look{option.text,
                           rect.size(),
                           painter->device()->devicePixelRatio(),
                           int(option.state),
                           int(option.position),
                           int(option.selectedPosition),
                           int(option.textAlignment),
                           option.palette.cacheKey(),
                           painter->font(),
                           style()};
    const QPixmap* drawn =
        m_drawn.find(look, rect.size(), look.pixelRatio, Qt::transparent, [&](QPainter& copy) {
            copy.setFont(painter->font());
            // The section's coordinates are not part of the look, so the number is drawn at the
            // origin and copied to wherever its section lies.
            QHeaderView::paintSection(&copy, QRect(QPoint(0, 0), rect.size()), logicalIndex);
            return true;
        });
    if (!drawn) {
        QHeaderView::paintSection(painter, rect, logicalIndex);
        return;
    }
    painter->drawPixmap(rect.topLeft(), *drawn);
}

void RowNumbersHeader::changeEvent(QEvent* event) {
    // The font is part of each look, so a font change needs only a new measurement.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        m_size = QSize();
    if (event->type() == QEvent::StyleChange)
        m_drawn.clear();
    QHeaderView::changeEvent(event);
}

ColumnTitlesHeader::ColumnTitlesHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {
    setSectionsClickable(true);
}

void ColumnTitlesHeader::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) {
    if (highlightSections())
        QHeaderView::selectionChanged(selected, deselected);
}

} // namespace norva
