#include "EnterKey.h"

#include "platform/widgets/DBGrid.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTextEdit>

namespace {

// The data grid a focused widget belongs to (its cell editor lives inside the grid's viewport); any
// other table is an ordinary control for Enter.
QTableView* dataGridOf(QWidget* w) {
    for (; w; w = w->parentWidget())
        if (auto* view = qobject_cast<QTableView*>(w))
            return qobject_cast<norva::DBGrid*>(view->parentWidget()) ? view : nullptr;
    return nullptr;
}

void moveColumnRight(QTableView* view) {
    const QAbstractItemModel* model = view->model();
    if (!model || model->columnCount() == 0)
        return;
    const QModelIndex current = view->currentIndex();
    const int row = current.isValid() ? current.row() : 0;
    if (row >= model->rowCount())
        return;
    int column = current.isValid() ? current.column() : -1;
    // Hidden columns are skipped, as the grid never selects them.
    for (int step = 0; step < model->columnCount(); ++step) {
        column = (column + 1) % model->columnCount();
        if (!view->isColumnHidden(column))
            break;
    }
    view->setCurrentIndex(model->index(row, column));
}

// The next control of the window's tab order that takes the focus, wrapping to the first.
void focusNextControl(QWidget* form, QWidget* from) {
    for (QWidget* w = from->nextInFocusChain(); w && w != from; w = w->nextInFocusChain()) {
        if (w->window() == form && w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) &&
            !w->focusProxy()) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

} // namespace

bool TrataTeclaEnter(QWidget* form, QKeyEvent* event, bool memoTakesEnter) {
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter)
        return false;
    if (event->modifiers() & ~Qt::KeypadModifier)
        return false;
    QWidget* focused = QApplication::focusWidget();
    if (!focused || focused->window() != form)
        return false;
    if (QTableView* grid = dataGridOf(focused)) {
        moveColumnRight(grid);
        return true;
    }
    const bool memo = qobject_cast<QPlainTextEdit*>(focused) || qobject_cast<QTextEdit*>(focused);
    if (memo && memoTakesEnter)
        return false;
    focusNextControl(form, focused);
    return true;
}
