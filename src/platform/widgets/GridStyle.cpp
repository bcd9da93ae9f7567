#include "GridStyle.h"

#include <QApplication>
#include <QHeaderView>
#include <QPainter>
#include <QTableView>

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
    view->setItemDelegate(new WindowsStandardDelegate(view));
    view->horizontalHeader()->setFont(font());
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
    const auto extras = cell.features & ~(QStyleOptionViewItem::HasDisplay | QStyleOptionViewItem::WrapText);
    const bool plain = (cell.features & QStyleOptionViewItem::HasDisplay) && !extras &&
                       !(cell.state & (QStyle::State_Editing | QStyle::State_HasFocus));
    QStyle* style = cell.widget ? cell.widget->style() : QApplication::style();
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, cell.widget) + 1;
    // Where a cell's text goes does not depend on the text, which the style would lay out to find it.
    QStyleOptionViewItem place = cell;
    place.text.clear();
    const QRect textRect = style->subElementRect(QStyle::SE_ItemViewItemText, &place, cell.widget)
                               .adjusted(margin, 0, -margin, 0);
    const QTextLayout* text = plain ? &laidOut(cell, textRect.width()) : nullptr;
    const auto fits = [&] {
        return text->lineCount() == 1 && text->lineAt(0).naturalTextWidth() <= textRect.width() &&
               text->lineAt(0).height() <= textRect.height();
    };
    // Text to elide or wrap, check boxes, icons and the focus frame over the text: the style's own way.
    if (!text || !fits()) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    painter->save();
    // An unselected cell's panel is its background, filled as the style fills it; the style paints a
    // selected one without its text. The text goes where and in the colour the style puts it.
    if (cell.state & QStyle::State_Selected) {
        cell.text.clear();
        style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, cell.widget);
    } else if (cell.backgroundBrush.style() != Qt::NoBrush) {
        painter->setBrushOrigin(cell.rect.topLeft());
        painter->fillRect(cell.rect, cell.backgroundBrush);
    }
    QPalette::ColorGroup group = cell.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
    if (group == QPalette::Normal && !(cell.state & QStyle::State_Active))
        group = QPalette::Inactive;
    painter->setPen(cell.palette.color(group, cell.state & QStyle::State_Selected ? QPalette::HighlightedText
                                                                                  : QPalette::Text));
    const QSize size(textRect.width(), int(text->lineAt(0).height()));
    const Qt::Alignment vertical = cell.displayAlignment & Qt::AlignVertical_Mask;
    text->draw(painter, QStyle::alignedRect(cell.direction, vertical, size, textRect).topLeft());
    painter->restore();
}

const QTextLayout& WindowsStandardDelegate::laidOut(const QStyleOptionViewItem& cell, int width) const {
    constexpr qsizetype kMostTexts = 4096;
    const bool wrap = cell.features & QStyleOptionViewItem::WrapText;
    const LaidOutKey key{cell.text, cell.font, width, cell.displayAlignment, cell.direction, wrap};
    const auto found = m_laidOut.constFind(key);
    if (found != m_laidOut.constEnd())
        return **found;
    if (m_laidOut.size() >= kMostTexts)
        m_laidOut.clear();
    // As the style lays a cell's text out.
    auto layout = std::make_shared<QTextLayout>(cell.text, cell.font);
    QTextOption option;
    option.setWrapMode(wrap ? QTextOption::WordWrap : QTextOption::ManualWrap);
    option.setTextDirection(cell.direction);
    option.setAlignment(QStyle::visualAlignment(cell.direction, cell.displayAlignment));
    layout->setTextOption(option);
    layout->beginLayout();
    for (qreal height = 0;;) {
        QTextLine line = layout->createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(width);
        line.setPosition(QPointF(0, height));
        height += line.height();
    }
    layout->endLayout();
    return **m_laidOut.insert(key, std::move(layout));
}

} // namespace norva
