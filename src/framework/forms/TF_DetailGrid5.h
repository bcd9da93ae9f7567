#pragma once

#include "TF_Global_Form5.h"

#include <QList>
#include <QPointer>
#include <functional>

class QAction;
class QMenu;
class QToolButton;
namespace norva {
class Dataset;
class DBGrid;
} // namespace norva

// A control whose state read-only mode changed, with the state it had before.
struct TSavedObject {
    QPointer<QObject> SavedObject;
    QString SavedClass;
    bool Enabled = true;
    bool ReadOnly = false;
};

// Base of the screens that edit one row of a list: the list hands over its cached-updates query and
// the screen edits its current row and saves it by applying the cached changes in a transaction.
// It opens in four modes (new, edit, view, delete), asks to save on closing, and without update
// permission shows every button but "Sair" disabled.
class TF_DetailGrid5 : public TF_Global_Form5 {
    Q_OBJECT
public:
    explicit TF_DetailGrid5(QWidget* parent = nullptr);

    norva::Dataset* MainTable = nullptr;
    QWidget* FirstTabField = nullptr;
    // Runs inside the saving (false) or deleting (true) transaction, after the apply, before the commit.
    std::function<void(bool)> OnCommit;
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;

    QToolButton* B_Novo;
    QToolButton* B_Grava;
    QToolButton* B_Sair;
    QMenu* PopupMenu1;
    QAction* Novo1;
    QAction* Grava1;
    QAction* Sair1;
    // For detail grids of descendants; no handlers of its own.
    QMenu* PopupMenu2;
    QAction* Adiciona1;
    QAction* Modifica1;
    QAction* Exclui1;

    void NovoRegistro(norva::Dataset* MTable);
    void AlteraRegistro(norva::Dataset* MTable);
    void ConsultaRegistro(norva::Dataset* MTable);
    // Retorno is the answer assumed when not asking: 6 means yes.
    void ExcluiRegistro(norva::Dataset* MTable, bool Pergunta, int Retorno);

protected:
    virtual void Novo();
    virtual void Altera();
    virtual void Grava();
    virtual void Cancela();
    // Makes the exit check of the control being edited run exactly once before a save.
    void ExecutaOnExit();

    virtual void B_NovoClick();
    virtual void B_GravaClick();
    virtual void B_SairClick();
    void FormShow() override;
    virtual void FormActivate();
    void FormClose(bool& podeFechar) override;
    bool FormKeyPress(QKeyEvent* event) override;
    void retranslateUi() override;
    bool event(QEvent* event) override;
    void CliqueTitulo(norva::DBGrid* grid, int column);

    // The show step as the window runs it: skipped while read-only mode holds it aside.
    void showEvent(QShowEvent* event) override;

private:
    void lePermissoes();
    void saiDoModoSomenteLeitura();
    void entraNoModoSomenteLeitura();
    void exibeModal();

    QList<TSavedObject> SavedObjects; // entry 0 stands for the held show step
    bool SaveObjectsNow = false;
    bool m_showHeldAside = false;
};
