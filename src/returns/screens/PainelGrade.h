#pragma once

#include <QGroupBox>

class QComboBox;
class QToolButton;
namespace norva {
class DBGrid;
class DatasetModel;
} // namespace norva

// The items of the report item received so far, newest first with their sums, the "Destino" column
// editable, and the delete button; its menu turns the grid's filters on or deletes the current item.
class PainelGrade : public QGroupBox {
    Q_OBJECT
public:
    // `destinos` is the entry fields' drop-down the "Destino" cell chooses from.
    PainelGrade(norva::DatasetModel* itens, QComboBox* destinos, QWidget* parent);

    void retranslateUi();
    // The "Destino" column takes typing only on an entry still open.
    void permiteDestino(bool permite);

    norva::DBGrid* cxGrid1;
    QToolButton* B_ExcluiItem;

signals:
    // "A&tivar Filtros" of the grid's menu.
    void ativaFiltros();

private:
    norva::DatasetModel* m_itens;
    bool m_destinoEditavel = true;
};
