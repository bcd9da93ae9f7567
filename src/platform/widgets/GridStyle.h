#pragma once

#include "DrawingCache.h"

#include <QColor>
#include <QFont>
#include <QHash>
#include <QStyledItemDelegate>

class QTableView;
class QWidget;

namespace norva {

// The plant's standard grid style sheet, "Windows Standard": Verdana 11 pixels everywhere, even rows
// RGB(241,240,237) and odd rows white, selection white on RGB(10,36,106) also when the grid has no
// focus, footer and indicator RGB(212,208,200), column headers RGB(222,222,188). Screens colour
// their rows on top of it through the model.
namespace WindowsStandard {
inline const QString caption = QStringLiteral("Windows Standard");
inline const QColor content = Qt::white;
inline const QColor evenRow = QColor(241, 240, 237);
inline const QColor oddRow = Qt::white;
inline const QColor selection = QColor(10, 36, 106);
inline const QColor selectionText = Qt::white;
inline const QColor footer = QColor(212, 208, 200);
inline const QColor groupRowText = QColor(212, 208, 200);
inline const QColor groupByBox = QColor(58, 110, 165);
inline const QColor columnHeader = QColor(222, 222, 188);
inline const QColor indicator = QColor(212, 208, 200);
inline const QColor previewText = QColor(10, 36, 106);
inline const QColor bandHeader = QColor(212, 208, 200);

QFont font();           // Verdana, 11 pixels
QFont bandHeaderFont(); // Tahoma, 13 pixels

// Gives a grid the style sheet: fonts, colours, header and indicator, and the shared delegate.
void apply(QTableView* view);
// Footer strip colours and font.
void applyToFooter(QWidget* footer);
} // namespace WindowsStandard

// Paints the even and odd row colours under the screen's own row colours. A cell of plain text that
// fits is drawn once for each look it takes and copied from then on: a grid that gains a row at the
// top repaints every row, each having swapped its colour, and laying out and drawing every cell's text
// again was most of what that cost.
class WindowsStandardDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

private:
    // All a plain cell's drawing depends on.
    struct CellLook {
        QString text;
        QFont font;
        QSize size;
        qreal pixelRatio;
        Qt::Alignment alignment;
        Qt::LayoutDirection direction;
        bool wrap;
        int state;
        QRgb base;
        QRgb background;
        QRgb highlight;
        QRgb pen;
        const QStyle* style;
        bool operator==(const CellLook&) const = default;
        friend size_t qHash(const CellLook& look, size_t seed) {
            return qHashMulti(seed, look.text, look.font, look.size.width(), look.size.height(), look.state,
                              look.background, look.pen);
        }
    };

    // Draws the cell from the origin; false, drawing nothing, when its text is for the style to elide
    // or wrap.
    bool drawCell(QPainter& painter, const QStyleOptionViewItem& cell, const CellLook& look) const;
    DrawingCache<CellLook> m_drawn{4 << 20};
};

} // namespace norva
