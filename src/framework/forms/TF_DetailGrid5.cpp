/*
 * Drives a screen that edits the current row of a dataset handed over by a list. An opening method
 * stores that dataset in MainTable, prepares the row and shows the window modally; the buttons
 * then save through Grava, and closing passes through FormClose. Without update permission,
 * AlteraRegistro only raises SaveObjectsNow, and the next window activation switches the controls
 * to read-only. SavedObjects keeps their earlier states until NovoRegistro gives them back.
 */
#include "TF_DetailGrid5.h"

#include "EnterKey.h"
#include "OrdenaPorTitulo.h"
#include "Permissoes.h"
#include "platform/core/Dialogs.h"
#include "platform/core/EventGuard.h"
#include "platform/database/Dataset.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/FieldControls.h"
#include "platform/widgets/ModalLoop.h"
#include "session/SharedRoutines.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QShowEvent>
#include <QToolButton>

TF_DetailGrid5::TF_DetailGrid5(QWidget* parent) : TF_Global_Form5(parent) {
    setObjectName(QStringLiteral("F_DetailGrid5"));
    // An empty std::function throws when called, so this do-nothing default lets Grava and
    // ExcluiRegistro call it without a test.
    OnCommit = [](bool) {};

    B_Novo = AdicionaBotao(QStringLiteral("B_Novo"), [this] { B_NovoClick(); });
    B_Grava = AdicionaBotao(QStringLiteral("B_Grava"), [this] { B_GravaClick(); });
    AdicionaDivisor();
    B_Sair = AdicionaBotao(QStringLiteral("B_Sair"), [this] { B_SairClick(); });

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Novo1 = AdicionaItemMenu(PopupMenu1, QStringLiteral("Novo1"), QKeySequence(Qt::Key_Insert), B_Novo);
    Grava1 =
        AdicionaItemMenu(PopupMenu1, QStringLiteral("Grava1"), QKeySequence(Qt::CTRL | Qt::Key_S), B_Grava);
    PopupMenu1->addSeparator();
    Sair1 = AdicionaItemMenu(PopupMenu1, QStringLiteral("Sair1"), QKeySequence(Qt::Key_Escape), B_Sair);
    DefineMenuContexto(PopupMenu1);

    PopupMenu2 = new QMenu(this);
    PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    // Adiciona1 uses the same Insert key as Novo1; this context limits the shortcut to the widgets
    // the action is added to and their children, not the whole window.
    const auto itemSemAcao = [this](const QString& nome, const QKeySequence& atalho) {
        auto* item = new QAction(this);
        item->setObjectName(nome);
        item->setShortcut(atalho);
        item->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        PopupMenu2->addAction(item);
        return item;
    };
    Adiciona1 = itemSemAcao(QStringLiteral("Adiciona1"), QKeySequence(Qt::Key_Insert));
    Modifica1 = itemSemAcao(QStringLiteral("Modifica1"), QKeySequence(Qt::Key_Return));
    Exclui1 = itemSemAcao(QStringLiteral("Exclui1"), QKeySequence(Qt::CTRL | Qt::Key_Delete));
    // Must come after the buttons and actions are created, because it writes through their
    // pointers.
    retranslateUi();
}

void TF_DetailGrid5::retranslateUi() {
    B_Novo->setText(tr("&Novo"));
    Novo1->setText(tr("&Novo"));
    B_Grava->setText(tr("&Grava"));
    Grava1->setText(tr("&Grava"));
    B_Sair->setText(tr("&Sair"));
    Sair1->setText(tr("&Sair"));
    Adiciona1->setText(tr("&Adiciona"));
    Modifica1->setText(tr("&Modifica"));
    Exclui1->setText(tr("&Exclui"));
    B_Novo->setToolTip(tr("Gravar e inserir um registro"));
    B_Grava->setToolTip(tr("Gravar e fechar a tela"));
    B_Sair->setToolTip(tr("Fechar a janela"));
}

void TF_DetailGrid5::lePermissoes() {
    const TPermissoes permissoes = LePermissoes();
    NO_Insert = permissoes.NO_Insert;
    NO_Update = permissoes.NO_Update;
    NO_Delete = permissoes.NO_Delete;
}

void TF_DetailGrid5::exibeModal() {
    norva::showModal(this);
    // An unsaved row does not outlive the screen.
    if (MainTable && MainTable->isEditing())
        MainTable->cancel();
}

// ---- opening modes

void TF_DetailGrid5::NovoRegistro(norva::Dataset* MTable) {
    MainTable = MTable;
    lePermissoes();
    saiDoModoSomenteLeitura();
    Novo();
    exibeModal();
}

// If an earlier opening left the screen read-only, the show step is allowed again for this one.
// Read-only mode is not entered here but in FormActivate, after the window has been shown, which
// holds the show step aside once more.
void TF_DetailGrid5::AlteraRegistro(norva::Dataset* MTable) {
    MainTable = MTable;
    lePermissoes();
    if (!SavedObjects.isEmpty())
        m_showHeldAside = false;
    SaveObjectsNow = NO_Update;
    Altera();
    exibeModal();
}

// The row is not put into edit mode. Buttons and menu items are both disabled, since either would
// start a save, and their former states return afterwards so the same screen object can be opened
// again in another mode.
void TF_DetailGrid5::ConsultaRegistro(norva::Dataset* MTable) {
    MainTable = MTable;
    const bool grava = B_Grava->isEnabled(), novo = B_Novo->isEnabled();
    const bool grava1 = Grava1->isEnabled(), novo1 = Novo1->isEnabled();
    B_Grava->setEnabled(false);
    B_Novo->setEnabled(false);
    Grava1->setEnabled(false);
    Novo1->setEnabled(false);
    norva::showModal(this);
    B_Grava->setEnabled(grava);
    B_Novo->setEnabled(novo);
    Grava1->setEnabled(grava1);
    Novo1->setEnabled(novo1);
}

// The answer is reduced to a number: Yes gives 6 and anything else 7, which returns before
// MainTable is touched. With Pergunta false, a Retorno of 6 deletes without asking.
void TF_DetailGrid5::ExcluiRegistro(norva::Dataset* MTable, bool Pergunta, int Retorno) {
    if (Pergunta)
        Retorno = norva::Dialogs::instance().question(tr("Deseja excluir registro?")) == norva::Dialogs::Yes
                      ? 6
                      : 7;
    if (Retorno != 6)
        return;
    MainTable = MTable;
    // Delete, apply and OnCommit share one transaction, so a failure in any of them undoes the
    // server's side while cancelUpdates drops the cached deletion. The cache is marked as saved
    // only after the commit.
    norva::TransactionGuard transaction(MainTable->database());
    try {
        MainTable->deleteRecord();
        MainTable->applyUpdates();
        OnCommit(true);
        transaction.commit();
    } catch (...) {
        MainTable->cancelUpdates();
        throw;
    }
    MainTable->commitUpdates();
}

// ---- read-only mode

void TF_DetailGrid5::saiDoModoSomenteLeitura() {
    // The QPointer is null for a control destroyed meanwhile, and entry 0, the form itself,
    // matches none of the casts, so both are passed over.
    for (const TSavedObject& salvo : std::as_const(SavedObjects)) {
        if (!salvo.SavedObject)
            continue;
        if (auto* botao = qobject_cast<QToolButton*>(salvo.SavedObject))
            botao->setEnabled(salvo.Enabled);
        else if (auto* item = qobject_cast<QAction*>(salvo.SavedObject))
            item->setEnabled(salvo.Enabled);
        else if (auto* grade = qobject_cast<norva::DBGrid*>(salvo.SavedObject))
            grade->view()->setEditTriggers(salvo.ReadOnly ? QAbstractItemView::NoEditTriggers
                                                          : QAbstractItemView::DoubleClicked |
                                                                QAbstractItemView::EditKeyPressed |
                                                                QAbstractItemView::AnyKeyPressed);
    }
    // An empty list also tells entraNoModoSomenteLeitura to record the states afresh next time.
    SavedObjects.clear();
    m_showHeldAside = false;
    SaveObjectsNow = false;
}

void TF_DetailGrid5::entraNoModoSomenteLeitura() {
    const bool registrar = SavedObjects.isEmpty();
    if (registrar)
        SavedObjects.append(TSavedObject{this, QStringLiteral("ShowHandler"), true, false});
    m_showHeldAside = true;
    for (QObject* componente : findChildren<QObject*>()) {
        const QMetaObject* classe = componente->metaObject();
        TSavedObject salvo{componente, QString::fromLatin1(classe->className()), true, false};
        // Comparing meta-objects matches the exact class only, so a class derived from
        // QToolButton, QAction or DBGrid is left alone. B_Sair and Sair1 are spared so that the
        // user can still leave.
        if (classe == &QToolButton::staticMetaObject && componente != B_Sair) {
            auto* botao = static_cast<QToolButton*>(componente);
            salvo.Enabled = botao->isEnabled();
            botao->setEnabled(false);
        } else if (classe == &QAction::staticMetaObject && componente != Sair1) {
            auto* item = static_cast<QAction*>(componente);
            salvo.Enabled = item->isEnabled();
            item->setEnabled(false);
        } else if (classe == &norva::DBGrid::staticMetaObject) {
            QAbstractItemView* view = static_cast<norva::DBGrid*>(componente)->view();
            salvo.ReadOnly = view->editTriggers() == QAbstractItemView::NoEditTriggers;
            view->setEditTriggers(QAbstractItemView::NoEditTriggers);
        } else {
            continue;
        }
        // The states to give back are those from before read-only mode was first entered.
        if (registrar)
            SavedObjects.append(salvo);
    }
}

bool TF_DetailGrid5::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate)
        norva::guarded([this] { FormActivate(); });
    return TF_Global_Form5::event(event);
}

void TF_DetailGrid5::FormActivate() {
    // The window is activated again whenever the user comes back to it; clearing the flag first
    // makes the switch happen once per opening.
    if (SaveObjectsNow) {
        SaveObjectsNow = false;
        entraNoModoSomenteLeitura();
    }
}

void TF_DetailGrid5::showEvent(QShowEvent* event) {
    if (m_showHeldAside) {
        // Goes straight to QWidget, passing over the show handling of TF_Global_Form5.
        QWidget::showEvent(event);
        return;
    }
    TF_Global_Form5::showEvent(event);
}

void TF_DetailGrid5::FormShow() {
    if (FirstTabField && FirstTabField->isEnabled() && FirstTabField->isVisible())
        FirstTabField->setFocus();
}

// ---- editing steps

void TF_DetailGrid5::Novo() {
    MainTable->append();
}

void TF_DetailGrid5::Altera() {
    MainTable->edit();
}

// The row is posted to the cache, applied to the server, and OnCommit runs before the commit, so
// an exception there also undoes the row. Errors are rethrown, which keeps the callers from going
// on to a new row or closing.
void TF_DetailGrid5::Grava() {
    norva::TransactionGuard transaction(MainTable->database());
    try {
        MainTable->post();
        MainTable->applyUpdates();
        OnCommit(false);
        transaction.commit();
    } catch (...) {
        // Rolled back as the guard goes; the user's values stay on screen and the posted change in
        // the cache.
        MainTable->edit();
        throw;
    }
    MainTable->commitUpdates();
}

void TF_DetailGrid5::Cancela() {
    MainTable->cancelUpdates();
}

// Does nothing when the focus is outside this window. An exception from the exit check reaches the
// caller, so the save after it does not start.
void TF_DetailGrid5::ExecutaOnExit() {
    QWidget* ativo = QApplication::focusWidget();
    if (!ativo || ativo->window() != this)
        return;
    norva::FieldLink* link = norva::FieldLink::of(ativo);
    // The handler is taken off the link so that losing the focus does not run it as well; it is
    // called by hand below, once the edit has passed its text to the field.
    std::function<void()> handler = link ? link->takeOnExit() : nullptr;
    // Runs on success and on failure, so the check is in place for the next exit. The handler may
    // have disabled or hidden the control, hence the test before the focus returns.
    const auto devolve = [&] {
        if (link)
            link->onExit = handler;
        if (ativo->isEnabled() && ativo->isVisible())
            ativo->setFocus();
    };
    try {
        // A bound edit hands its text to its field; any other control runs its own exit check.
        ativo->clearFocus();
        if (handler)
            handler();
    } catch (...) {
        devolve();
        throw;
    }
    devolve();
}

// ---- buttons and keys

void TF_DetailGrid5::B_NovoClick() {
    ExecutaOnExit();
    Grava();
    Novo();
    // The window is already visible, so no show event will come; the show step is called directly
    // to put the focus back on the first field.
    if (!m_showHeldAside)
        FormShow();
}

void TF_DetailGrid5::B_GravaClick() {
    ExecutaOnExit();
    Grava();
    close();
}

void TF_DetailGrid5::B_SairClick() {
    close();
}

// Without update permission it closes without a question, and exibeModal then cancels a row left
// in edit.
void TF_DetailGrid5::FormClose(bool& podeFechar) {
    if (!MainTable || NO_Update)
        return;
    // Text still in the focused control must reach its field before the row is tested for changes.
    if (MainTable->isEditing())
        ExecutaOnExit();
    // Looks at the cache as well as the row, because a failed save leaves its posted change there.
    if (!MainTable->updatesPending() && !RegistroAlterado(MainTable))
        return;
    const norva::Dialogs::Button resposta = norva::Dialogs::instance().question(
        tr("Dados alterados. Deseja gravar o registro?"),
        norva::Dialogs::Buttons(norva::Dialogs::Yes) | norva::Dialogs::No | norva::Dialogs::Cancel);
    if (resposta == norva::Dialogs::Cancel) {
        podeFechar = false;
    } else if (resposta == norva::Dialogs::Yes) {
        // Closing is refused while Grava runs, so if it throws the window stays open with the
        // user's values; only a completed save allows it again.
        podeFechar = false;
        Grava();
        podeFechar = true;
    } else {
        Cancela();
    }
}

bool TF_DetailGrid5::FormKeyPress(QKeyEvent* event) {
    return TrataTeclaEnter(this, event, true);
}

// The model translates the grid column into a dataset field. With no direction given, SQL sorts
// ascending. A statement without the ORDER BY marker gains the WHERE marker, the ORDER BY marker
// and the new ordering, in that order.
void TF_DetailGrid5::CliqueTitulo(norva::DBGrid* grid, int column) {
    OrdenaPorTitulo(*grid->dataset(), grid->model()->fieldOf(column), {}, true);
}
