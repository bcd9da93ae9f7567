#pragma once

#include "DrawingCache.h"

#include <QFont>
#include <QHeaderView>

namespace norva {

// The rows' numbers down the left side of a grid. Its width is that of the widest number, which Qt
// measures over up to 200 rows whenever one is added: it is measured again only when the count of
// rows gains or loses a digit, or the look changes. No rows count as no digits: their header has no
// width. Each number is drawn once for each look it takes and copied from then on: Qt repaints the
// whole header whenever a row is added.
class RowNumbersHeader : public QHeaderView {
public:
    explicit RowNumbersHeader(QWidget* parent);
    QSize sizeHint() const override;

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
    void changeEvent(QEvent* event) override;

private:
    // All a number's drawing depends on, but the header's style sheet (a change of which empties the
    // drawings kept).
    struct SectionLook {
        QString text;
        QSize size;
        qreal pixelRatio;
        int state;
        int position;
        int selectedPosition;
        int alignment;
        qint64 palette;
        QFont font;
        const QStyle* style;
        bool operator==(const SectionLook&) const = default;
        friend size_t qHash(const SectionLook& look, size_t seed) {
            return qHashMulti(seed, look.text, look.size.height(), look.state, look.selectedPosition);
        }
    };

    mutable QSize m_size;
    mutable qsizetype m_digits = 0;
    DrawingCache<SectionLook> m_drawn{1 << 20};
};

// The columns' titles of a grid. Not highlighted for the selected row (the grid's style gives them
// one font), they are left as they are drawn when the selection moves from row to row.
class ColumnTitlesHeader : public QHeaderView {
public:
    explicit ColumnTitlesHeader(QWidget* parent);

protected:
    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;
};

} // namespace norva
