#pragma once

#include <QColor>
#include <QFont>
#include <QHash>
#include <QStyledItemDelegate>
#include <QTextLayout>
#include <memory>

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
// fits is drawn from its text laid out once: laying every cell's text out again on every repaint
// was most of what a grid cost to paint.
class WindowsStandardDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

private:
    struct LaidOutKey {
        QString text;
        QFont font;
        int width;
        Qt::Alignment alignment;
        Qt::LayoutDirection direction;
        bool wrap;
        bool operator==(const LaidOutKey&) const = default;
        friend size_t qHash(const LaidOutKey& key, size_t seed) {
            return qHashMulti(seed, key.text, key.font, key.width, int(key.alignment), int(key.direction),
                              key.wrap);
        }
    };

    // The cell's text laid out on lines `width` wide, kept for the next repaint.
    const QTextLayout& laidOut(const QStyleOptionViewItem& cell, int width) const;
    mutable QHash<LaidOutKey, std::shared_ptr<QTextLayout>> m_laidOut;
};

} // namespace norva
