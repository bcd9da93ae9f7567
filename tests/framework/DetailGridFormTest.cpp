/*
 * Drives a record screen through its new, edit, view and delete calls, then checks the dataset,
 * the table on the server and the dialogs that were shown. The calls that open the screen are
 * modal, so a test first schedules the user's actions with quandoAberta, then makes the call,
 * which returns once those actions have closed the screen. Answers to questions are queued
 * beforehand and used in order. Typed text goes from the bound edits to the dataset as a pending
 * change and reaches public.corte on saving. The OnCommit hook records in commits whether a delete
 * or a save went through.
 */
#include "ScreenFixture.h"
#include "framework/forms/TF_DetailGrid5.h"
#include "platform/database/DatabaseError.h"
#include "platform/database/Dataset.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/FieldControls.h"

#include <QAction>
#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace norva;

namespace {

// A record screen with one bound edit and a detail grid.
class RegistroTeste : public TF_DetailGrid5 {
public:
    RegistroTeste() {
        auto* layout = new QVBoxLayout(ClientArea);
        nome = new DBEdit(ClientArea);
        outro = new DBEdit(ClientArea);
        grade = new DBGrid(ClientArea);
        layout->addWidget(nome);
        layout->addWidget(outro);
        layout->addWidget(grade);
        FirstTabField = nome;
    }
    // Qt owns these controls through their parent ClientArea, so they live as long as the screen
    // and must not be deleted here.
    DBEdit* nome;
    DBEdit* outro;
    // Not bound to data; the permission test reads its edit triggers to see whether the screen
    // locked it.
    DBGrid* grade;
    using TF_DetailGrid5::ExecutaOnExit;
};

class DetailGridFormTest : public test::ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        // The check on peso is what lets a test provoke a failing save: the server refuses a
        // negative weight.
        db->exec(QStringLiteral("create table public.corte (id bigint primary key, nome varchar(40), peso "
                                "numeric(12,3) check (peso >= 0));"
                                "grant all on public.corte to public;"
                                "insert into public.corte values (1, 'Picanha', 2.5), (2, 'Alcatra', 1.25)"));
        lista = std::make_unique<Dataset>();
        lista->setSql(QStringLiteral("select id, nome, peso from public.corte order by id"));
        UpdateSql& upd = lista->updateObject();
        upd.insertSql = {
            QStringLiteral("insert into public.corte (id, nome, peso) values (:ID, :NOME, :PESO)")};
        upd.modifySql = {
            QStringLiteral("update public.corte set nome = :NOME, peso = :PESO where id = :OLD_ID")};
        upd.deleteSql = {QStringLiteral("delete from public.corte where id = :OLD_ID")};
        lista->open();
        tela = std::make_unique<RegistroTeste>();
        tela->nome->link().bind(lista.get(), QStringLiteral("nome"));
        tela->outro->link().bind(lista.get(), QStringLiteral("peso"));
        // The argument is true after a delete and false after a save.
        tela->OnCommit = [this](bool excluindo) { commits << excluindo; };
    }
    void TearDown() override {
        // The edits are bound to the dataset, so the screen has to go before it.
        tela.reset();
        lista.reset();
        ScreenFixture::TearDown();
    }

    // Runs `acao` once the modal screen is up; the screen must be closed by then.
    void quandoAberta(std::function<void()> acao) {
        // The zero timer fires when an event loop runs, which is the loop of the modal call, so
        // this must be called before that call. The action may capture the test's locals by
        // reference, since they outlive the modal call.
        QTimer::singleShot(0, tela.get(), [this, acao] {
            // Keyboard focus needs an active window, so typing before this point could be lost.
            EXPECT_TRUE(QTest::qWaitForWindowActive(tela.get()));
            acao();
            if (tela->isVisible()) {
                ADD_FAILURE() << "the screen stayed open";
                // Without this a test that fails to close the screen would hang in the modal loop
                // instead of reporting the failure.
                tela->hide();
            }
        });
    }
    void digita(DBEdit* edit, const QString& texto) {
        edit->setFocus();
        // Selecting the old content makes the typed text replace it rather than join it.
        edit->selectAll();
        QTest::keyClicks(edit, texto);
    }
    QString noServidor(const char* sql) const { return db->scalar(QString::fromLatin1(sql)); }

    std::unique_ptr<Dataset> lista;
    std::unique_ptr<RegistroTeste> tela;
    QList<bool> commits;
};

const QString kIds1 = QStringLiteral("Dados alterados. Deseja gravar o registro?");

TEST_F(DetailGridFormTest, ClosingANewRecordWithNothingTypedAsksNothingAndDropsTheRow) {
    quandoAberta([this] { tela->close(); });
    // The new row exists while the screen is open. Since nothing was entered, closing discards it,
    // and the count is back at the original 2.
    tela->NovoRegistro(lista.get());
    EXPECT_TRUE(dialogs->texts().isEmpty());
    EXPECT_EQ(lista->recordCount(), 2);
    EXPECT_EQ(lista->state(), Dataset::State::Browse);
    EXPECT_FALSE(lista->updatesPending());
}

TEST_F(DetailGridFormTest, ANewRecordWithADefaultValueAsksAndNoDropsIt) {
    // A value set by the program counts as a change too, so closing asks even though the user
    // typed nothing.
    lista->onNewRecord = [](Dataset& d) { d.setValue(QStringLiteral("id"), 7.0); };
    dialogs->answers.enqueue(Dialogs::No);
    quandoAberta([this] { tela->close(); });
    tela->NovoRegistro(lista.get());
    EXPECT_EQ(dialogs->texts(), QStringList{kIds1});
    EXPECT_EQ(dialogs->shown[0].buttons, Dialogs::Buttons(Dialogs::Yes) | Dialogs::No | Dialogs::Cancel);
    EXPECT_EQ(lista->recordCount(), 2);
}

TEST_F(DetailGridFormTest, SavingANewRecordInsertsItAndRunsTheCommitHook) {
    lista->onNewRecord = [](Dataset& d) { d.setValue(QStringLiteral("id"), 7.0); };
    quandoAberta([this] {
        digita(tela->nome, QStringLiteral("Cupim"));
        // Saving also closes the screen; otherwise quandoAberta would report it as still open. The
        // id 7 comes from the new-record hook, and the check on peso accepts the weight left
        // empty.
        tela->Grava1->trigger();
    });
    tela->NovoRegistro(lista.get());
    EXPECT_TRUE(dialogs->texts().isEmpty());
    EXPECT_EQ(noServidor("select nome from public.corte where id = 7"), QStringLiteral("Cupim"));
    EXPECT_EQ(commits, QList<bool>{false});
    EXPECT_FALSE(lista->updatesPending());
}

TEST_F(DetailGridFormTest, CancelKeepsTheScreenOpenAndNoDiscardsTheChange) {
    // One answer for each attempt to close: the first leaves the screen and the typed value in
    // place, the second discards the change and lets it close.
    dialogs->answers.enqueue(Dialogs::Cancel);
    dialogs->answers.enqueue(Dialogs::No);
    quandoAberta([this] {
        digita(tela->nome, QStringLiteral("Fraldinha"));
        tela->close();
        EXPECT_TRUE(tela->isVisible());
        EXPECT_EQ(lista->asString(QStringLiteral("nome")), QStringLiteral("Fraldinha"));
        tela->close();
    });
    tela->AlteraRegistro(lista.get());
    EXPECT_EQ(dialogs->texts(), (QStringList{kIds1, kIds1}));
    EXPECT_EQ(lista->asString(QStringLiteral("nome")), QStringLiteral("Picanha"));
    EXPECT_FALSE(lista->updatesPending());
    EXPECT_EQ(noServidor("select nome from public.corte where id = 1"), QStringLiteral("Picanha"));
}

TEST_F(DetailGridFormTest, YesOnClosingSavesTheChange) {
    dialogs->answers.enqueue(Dialogs::Yes);
    quandoAberta([this] {
        digita(tela->outro, QStringLiteral("3,75"));
        tela->B_Sair->click();
    });
    tela->AlteraRegistro(lista.get());
    // The user types a decimal comma; the column has three decimals, so the server returns
    // "3.750".
    EXPECT_EQ(noServidor("select peso from public.corte where id = 1"), QStringLiteral("3.750"));
    EXPECT_EQ(commits, QList<bool>{false});
}

TEST_F(DetailGridFormTest, AFailingSaveLeavesTheRowInEditWithTheUsersValues) {
    quandoAberta([this] {
        digita(tela->outro, QStringLiteral("-1"));
        tela->B_Grava->click(); // the server refuses a negative weight
        EXPECT_TRUE(tela->isVisible());
        EXPECT_EQ(lista->state(), Dataset::State::Edit);
        EXPECT_DOUBLE_EQ(lista->asFloat(QStringLiteral("peso")), -1.0);
        EXPECT_EQ(tela->outro->text(), QStringLiteral("-1"));
        // Queued after the failed save, so it is there for the question asked on closing. The
        // error message must come first in the list of dialogs.
        dialogs->answers.enqueue(Dialogs::No);
        tela->close();
    });
    tela->AlteraRegistro(lista.get());
    ASSERT_EQ(dialogs->shown.size(), 2);
    EXPECT_EQ(dialogs->shown[0].icon, Dialogs::Icon::Error);
    EXPECT_EQ(dialogs->shown[1].text, kIds1);
    EXPECT_EQ(noServidor("select peso from public.corte where id = 1"), QStringLiteral("2.500"));
    // The hook must not run for a save that the server refused.
    EXPECT_TRUE(commits.isEmpty());
}

TEST_F(DetailGridFormTest, WithoutUpdatePermissionEverythingButSairIsDisabledAndClosingAsksNothing) {
    db->exec(QStringLiteral("delete from norva.usuario_permissao where usuario = 'norva'; insert into "
                            "norva.usuario_permissao values ('norva', 0, 1, 0)"));
    // Packs the state into one string: three buttons, four actions, then R or W for the grid. In
    // "0010010R" the two ones are B_Sair and Sair1.
    const auto habilitados = [this] {
        QString s;
        for (const QToolButton* b : {tela->B_Novo, tela->B_Grava, tela->B_Sair})
            s += b->isEnabled() ? u'1' : u'0';
        for (const QAction* a : {tela->Novo1, tela->Grava1, tela->Sair1, tela->Adiciona1})
            s += a->isEnabled() ? u'1' : u'0';
        return s + (tela->grade->view()->editTriggers() == QAbstractItemView::NoEditTriggers ? u'R' : u'W');
    };
    // Opening twice shows that locking controls that are already locked doesn't overwrite their
    // remembered state; if it did, the last check would not find "1111111W".
    for (int vez = 0; vez < 2; ++vez) {
        quandoAberta([&] {
            EXPECT_EQ(habilitados(), QStringLiteral("0010010R"));
            // The typing must have no effect, as neither a question nor a change on the server may
            // follow.
            digita(tela->nome, QStringLiteral("Outro"));
            tela->close();
        });
        tela->AlteraRegistro(lista.get());
    }
    EXPECT_TRUE(dialogs->texts().isEmpty());
    EXPECT_EQ(noServidor("select nome from public.corte where id = 1"), QStringLiteral("Picanha"));

    // A new record gives every control back the state it had before read-only mode.
    quandoAberta([&] {
        EXPECT_EQ(habilitados(), QStringLiteral("1111111W"));
        tela->close();
    });
    tela->NovoRegistro(lista.get());
}

TEST_F(DetailGridFormTest, ADeleteAnsweredNoChangesNothingAndYesDeletes) {
    dialogs->answers.enqueue(Dialogs::No);
    tela->ExcluiRegistro(lista.get(), true, 6);
    EXPECT_EQ(dialogs->texts(), QStringList{QStringLiteral("Deseja excluir registro?")});
    EXPECT_EQ(lista->recordCount(), 2);
    EXPECT_EQ(noServidor("select count(*) from public.corte"), QStringLiteral("2"));
    EXPECT_TRUE(commits.isEmpty());

    // This call passes false where the first passed true, and no answer is queued for it. The
    // current row, Picanha, is deleted, and the hook gets true.
    tela->ExcluiRegistro(lista.get(), false, 6);
    EXPECT_EQ(lista->recordCount(), 1);
    EXPECT_EQ(noServidor("select string_agg(nome, ',') from public.corte"), QStringLiteral("Alcatra"));
    EXPECT_EQ(commits, QList<bool>{true});
    EXPECT_FALSE(lista->updatesPending());
}

TEST_F(DetailGridFormTest, ViewingDisablesSavingOnlyWhileShown) {
    quandoAberta([this] {
        EXPECT_FALSE(tela->B_Grava->isEnabled());
        EXPECT_FALSE(tela->Novo1->isEnabled());
        tela->close();
    });
    tela->ConsultaRegistro(lista.get());
    // The same screen object serves later calls, so the controls locked for viewing must be usable
    // again once the call returns.
    EXPECT_TRUE(tela->B_Grava->isEnabled());
    EXPECT_TRUE(tela->Novo1->isEnabled());
}

TEST_F(DetailGridFormTest, ThePendingExitCheckRunsOnceBeforeTheSave) {
    QStringList vistos;
    tela->nome->link().onExit = [&] { vistos << lista->asString(QStringLiteral("nome")); };
    quandoAberta([&] {
        digita(tela->nome, QStringLiteral("Maminha"));
        // click() doesn't move the focus out of the edit, so the save itself has to run the
        // pending exit check. A single entry in vistos proves that it ran once, and its text
        // proves that the typed value was already in the dataset.
        tela->B_Grava->click();
    });
    tela->AlteraRegistro(lista.get());
    EXPECT_EQ(vistos, QStringList{QStringLiteral("Maminha")});
    EXPECT_EQ(noServidor("select nome from public.corte where id = 1"), QStringLiteral("Maminha"));
}

TEST_F(DetailGridFormTest, EnterInAMemoOfARecordScreenBreaksTheLine) {
    auto* memo = new DBMemo(tela->ClientArea);
    tela->ClientArea->layout()->addWidget(memo);
    quandoAberta([&] {
        memo->setFocus();
        QTest::keyClicks(memo, QStringLiteral("a"));
        // Return must reach the memo as a line break and not move the focus on to the next
        // control.
        QTest::keyClick(memo, Qt::Key_Return);
        EXPECT_EQ(memo->toPlainText(), QStringLiteral("a\n"));
        EXPECT_EQ(QApplication::focusWidget(), memo);
        // hide() ends the modal call without going through the closing checks.
        tela->hide();
    });
    tela->ConsultaRegistro(lista.get());
}

} // namespace
