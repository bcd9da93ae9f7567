#pragma once

#include "TF_Global_Form5.h"
#include "platform/database/Dataset.h"
#include "platform/database/DatasetModel.h"
#include "platform/widgets/DBGrid.h"

class QAction;
class QMenu;
class QToolButton;

// Base of the list screens: the cached-updates query `MainTable` whose rows a descendant shows in a
// grid, the toolbar and context menu with their enabled states from the user's permission flags
// (read at every showing), the filter dialog with the criteria kept while the screen lives, the
// listing of the grid and the title-click sorting.
class TF_EntryGrid5 : public TF_Global_Form5 {
    Q_OBJECT
public:
    explicit TF_EntryGrid5(QWidget* parent = nullptr);
    ~TF_EntryGrid5() override;

    norva::Dataset* MainTable;
    norva::DatasetModel* DS_MainTable;
    norva::UpdateSql& UPD_MainTable;
    norva::Dataset* Q_Criterio_Filtro2;

    QToolButton* B_Novo;
    QToolButton* B_Altera;
    QToolButton* B_Exclui;
    QToolButton* B_Localiza;
    QToolButton* B_Pesquisa_Principal;
    QToolButton* B_Filtro;
    QToolButton* B_Print;
    QToolButton* B_Sair;
    QMenu* PopupMenu1;
    QAction* Novo1;
    QAction* Altera1;
    QAction* Exclui1;
    QAction* Filtro1;
    QAction* Imprime1;
    QAction* Sair1;

    // The grid the listing prints, the first of the three that is set.
    norva::DBGrid* Grid = nullptr;
    norva::DBGrid* cxGridTV = nullptr;
    norva::DBGrid* cxGridBandTV = nullptr;

    void Ativa_Desativa_Botoes();
    // Re-sort MainTable by a grid column: a plain grid ascending; a table view the other way round
    // from the column's current order.
    void CliqueTitulo(norva::DBGrid* grid, int column);
    void CliqueTituloCxGrid(norva::DBGrid* view, int column);

protected:
    void FormShow() override;
    void FormClose(bool& podeFechar) override;
    bool FormKeyPress(QKeyEvent* event) override;
    void retranslateUi() override;

    virtual void B_NovoClick() {}
    virtual void B_AlteraClick() {}
    virtual void B_ExcluiClick() {}
    virtual void B_LocalizaClick();
    virtual void B_FiltroClick();
    virtual void B_PrintClick();
    virtual void B_SairClick();

private:
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;
};
