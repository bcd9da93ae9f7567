#include "GridStyle.h"

#include <QHeaderView>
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

} // namespace norva
