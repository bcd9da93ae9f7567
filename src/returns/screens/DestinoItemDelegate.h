#pragma once

#include "platform/widgets/GridStyle.h"

class QComboBox;
namespace norva {
class DatasetModel;
}

// The "Destino" cell of the reception grid is chosen from the destinations the screen offers
// (`destinos`, the drop-down of the entry fields) and written back at once.
class DestinoItemDelegate : public norva::WindowsStandardDelegate {
public:
    DestinoItemDelegate(QComboBox* destinos, norva::DatasetModel* itens, QObject* parent);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

private:
    QComboBox* m_destinos;
    norva::DatasetModel* m_itens;
};
