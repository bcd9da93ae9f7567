/*
 * Edits a grid cell through a temporary combo box and sends the choice straight to the dataset
 * behind the grid. Qt calls createEditor, then setEditorData, and setModelData on commit.
 */
#include "DestinoItemDelegate.h"

#include "platform/core/EventGuard.h"
#include "platform/database/DatasetModel.h"
#include "returns/reception/DestinoItemDevolucao.h"

#include <QComboBox>

DestinoItemDelegate::DestinoItemDelegate(QComboBox* destinos, norva::DatasetModel* itens, QObject* parent)
    : norva::WindowsStandardDelegate(parent), m_destinos(destinos), m_itens(itens) {}

QWidget* DestinoItemDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                           const QModelIndex&) const {
    // The options are copied each time an editor opens, so it follows the current list.
    auto* editor = new QComboBox(parent);
    for (int i = 0; i < m_destinos->count(); ++i)
        editor->addItem(m_destinos->itemText(i), m_destinos->itemData(i));
    return editor;
}

void DestinoItemDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    auto* combo = static_cast<QComboBox*>(editor);
    // A text not among the options gives index -1, and setModelData then writes nothing.
    combo->setCurrentIndex(combo->findText(index.data(Qt::EditRole).toString()));
}

void DestinoItemDelegate::setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const {
    const auto* combo = static_cast<QComboBox*>(editor);
    if (combo->currentIndex() < 0)
        return;
    norva::Dataset* itens = m_itens->dataset();
    // TrocaDestinoItem receives the dataset, not a row, so the edited row must be made current
    // first.
    itens->moveTo(index.row());
    norva::guarded([&] { TrocaDestinoItem(*itens, combo->currentData(), combo->currentText()); });
}
