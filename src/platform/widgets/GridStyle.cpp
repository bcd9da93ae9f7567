/*
 * Gives a table view its fonts and colours and paints its cells, keeping finished drawings for
 * reuse. `apply` sets up the view and installs the delegate. For each cell, `paint` completes the
 * option through `initStyleOption`, gathers what the drawing depends on into a look and asks the
 * cache for its pixmap, which `drawCell` draws when needed. Cells that are not plain, or whose
 * text does not fit on one line, go to the style instead.
 */
#include "GridStyle.h"

#include <QApplication>
#include <QHeaderView>
#include <QPainter>
#include <QTableView>
#include <QTextLayout>

namespace norva {
namespace WindowsStandard {

QFont font() {
    QFont f(QStringLiteral("Verdana"));
    f.setPixelSize(11);
    return f;
}

QFont bandHeaderFont() {
    QFont f(QStringLiteral("Tahoma"));
    f.setPixelSize(13);
    return f;
}

void apply(QTableView* view) {
    view->setFont(font());
    QPalette p = view->palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(group, QPalette::Base, content);
        p.setColor(group, QPalette::Text, Qt::black);
        p.setColor(group, QPalette::Highlight, selection);
        p.setColor(group, QPalette::HighlightedText, selectionText);
    }
    view->setPalette(p);
    view->setAlternatingRowColors(false); // the delegate paints even and odd rows
    // The view does not take ownership of its delegate; being the delegate's parent is what makes
    // it delete the delegate.
    view->setItemDelegate(new WindowsStandardDelegate(view));
    view->horizontalHeader()->setFont(font());
    // One font for the titles: Qt would make them bold while a row is selected.
    view->horizontalHeader()->setHighlightSections(false);
    view->horizontalHeader()->setStyleSheet(QStringLiteral(
        "QHeaderView::section { background-color: rgb(222,222,188); color: palette(window-text); "
        "border: 1px solid rgb(212,208,200); padding: 2px; }"));
    view->verticalHeader()->setStyleSheet(
        QStringLiteral("QHeaderView::section { background-color: rgb(212,208,200); color: black; }"));
}

void applyToFooter(QWidget* footer) {
    footer->setFont(font());
    footer->setAutoFillBackground(true);
    QPalette p = footer->palette();
    p.setColor(QPalette::Window, WindowsStandard::footer);
    p.setColor(QPalette::WindowText, Qt::black);
    footer->setPalette(p);
}

} // namespace WindowsStandard

void WindowsStandardDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    // The base call has already taken the model's background, so the stripe only fills in where
    // the model gives none: rows 0, 2 and 4 get `evenRow`, rows 1, 3 and 5 `oddRow`.
    if (!index.data(Qt::BackgroundRole).isValid())
        option->backgroundBrush = index.row() % 2 == 0 ? WindowsStandard::evenRow : WindowsStandard::oddRow;
    // A selected row keeps the selection colours whatever colour the screen gave its text.
    if (option->state & QStyle::State_Selected)
        option->palette.setColor(QPalette::Text, WindowsStandard::selectionText);
}

void WindowsStandardDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const {
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    // Any feature besides text and wrapping leaves a bit here and rules out the kept drawing. The
    // view's own alternating colours would set such a bit on odd rows, so they must stay off for
    // those rows to be kept.
    const auto extras = cell.features & ~(QStyleOptionViewItem::HasDisplay | QStyleOptionViewItem::WrapText);
    const bool plain =
        (cell.features & QStyleOptionViewItem::HasDisplay) && !extras &&
        !(cell.state & (QStyle::State_Editing | QStyle::State_HasFocus)) &&
        (cell.backgroundBrush.style() == Qt::NoBrush || cell.backgroundBrush.style() == Qt::SolidPattern);
    // Check boxes, icons, the focus frame over the text and patterned backgrounds: the style's own way.
    if (!plain) {
        // `option` is passed on as it came, because the base method calls `initStyleOption`
        // itself.
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    QPalette::ColorGroup group = cell.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
    if (group == QPalette::Normal && !(cell.state & QStyle::State_Active))
        group = QPalette::Inactive;
    const bool selected = cell.state & QStyle::State_Selected;
    // The values match the fields of `CellLook` by order, so a new field needs its value at the
    // same place. Whatever `drawCell` depends on must be in the look, or cells differing only in
    // that would share one drawing.
    const CellLook look{
        cell.text,
        cell.font,
        cell.rect.size(),
        painter->device()->devicePixelRatio(),
        cell.displayAlignment,
        cell.direction,
        bool(cell.features & QStyleOptionViewItem::WrapText),
        int(cell.state),
        cell.palette.color(group, QPalette::Base).rgba(),
        cell.backgroundBrush.style() == Qt::NoBrush ? 0 : cell.backgroundBrush.color().rgba(),
        cell.palette.color(group, QPalette::Highlight).rgba(),
        cell.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text).rgba(),
        cell.widget ? cell.widget->style() : QApplication::style()};
    const QPixmap* pixmap = m_drawn.find(look, cell.rect.size(), look.pixelRatio, QColor::fromRgba(look.base),
                                         [&](QPainter& copy) { return drawCell(copy, cell, look); });
    // Text to elide or wrap: the style's own way.
    if (!pixmap) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    painter->drawPixmap(cell.rect.topLeft(), *pixmap);
}

// Lays the text out first and paints only once it is known to fit, so that a false return leaves
// the painter's target untouched.
bool WindowsStandardDelegate::drawCell(QPainter& painter, const QStyleOptionViewItem& option,
                                       const CellLook& look) const {
    QStyleOptionViewItem cell = option;
    cell.rect.moveTo(0, 0);
    const QStyle* style = look.style;
    // With a focus margin of 2 this gives 3 pixels on each side, so a text area 100 wide leaves 94
    // for the text.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, cell.widget) + 1;
    // Where a cell's text goes does not depend on the text, which the style would lay out to find it.
    QStyleOptionViewItem place = cell;
    place.text.clear();
    const QRect textRect = style->subElementRect(QStyle::SE_ItemViewItemText, &place, cell.widget)
                               .adjusted(margin, 0, -margin, 0);
    // As the style lays a cell's text out.
    QTextLayout text(cell.text, cell.font);
    QTextOption textOption;
    // ManualWrap breaks only at line separators, so without wrapping a second line means that the
    // text itself holds one.
    textOption.setWrapMode(look.wrap ? QTextOption::WordWrap : QTextOption::ManualWrap);
    textOption.setTextDirection(cell.direction);
    textOption.setAlignment(QStyle::visualAlignment(cell.direction, cell.displayAlignment));
    text.setTextOption(textOption);
    text.beginLayout();
    for (qreal height = 0;;) {
        QTextLine line = text.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(textRect.width());
        line.setPosition(QPointF(0, height));
        height += line.height();
    }
    text.endLayout();
    if (text.lineCount() != 1 || text.lineAt(0).naturalTextWidth() > textRect.width() ||
        text.lineAt(0).height() > textRect.height())
        return false;
    // Over what the grid shows under its cells: a selected cell's panel is the style's, without its text.
    if (cell.state & QStyle::State_Selected) {
        cell.text.clear();
        style->drawControl(QStyle::CE_ItemViewItem, &cell, &painter, cell.widget);
    } else if (cell.backgroundBrush.style() != Qt::NoBrush) {
        painter.fillRect(cell.rect, cell.backgroundBrush);
    }
    painter.setPen(QColor::fromRgba(look.pen));
    const QSize size(textRect.width(), int(text.lineAt(0).height()));
    const Qt::Alignment vertical = cell.displayAlignment & Qt::AlignVertical_Mask;
    text.draw(&painter, QStyle::alignedRect(cell.direction, vertical, size, textRect).topLeft());
    return true;
}

} // namespace norva
