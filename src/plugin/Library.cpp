#include "Library.h"

#include "framework/dialogs/SharedDialogs.h"
#include "framework/dialogs/TF_Erro.h"
#include "framework/dialogs/TF_MensagemPadrao.h"
#include "labels/GeraEtiquetaTesteira.h"
#include "labels/MensagemOperador.h"
#include "platform/core/Dialogs.h"
#include "platform/core/EventGuard.h"
#include "platform/database/Query.h"
#include "platform/widgets/ModalLoop.h"
#include "platform/widgets/QtDialogs.h"
#include "returns/screens/TF_DevolucaoEntradaFisica.h"
#include "session/DataModuleLibrary.h"
#include "session/SharedRoutines.h"

#include <QApplication>
#include <QWidget>
#include <memory>

namespace Library {

namespace {

QObject* applicationObject = nullptr;
// Message boxes on screen: the host's operator answers them. Made at start-up and freed at unload,
// never by static destruction, whose order against the unload's own destructor is not fixed.
norva::QtDialogs* screenDialogs = nullptr;

// The hand-over rows the host left for this session, as "NAME=value" lines in `n_value` order.
// They are consumed: nobody else may read the host's password from them later.
QStringList CarregaParametrosSessao(norva::Database& db) {
    static const QString marker = QStringLiteral("*BDE*");
    norva::Query select(db);
    select.setSql(
        QStringLiteral("select * from norva.norva_session where name like '*BDE*%' order by n_value"));
    select.open();
    QStringList lines;
    for (select.first(); !select.eof(); select.next())
        lines.append(SubstituiTexto(select.asString(QStringLiteral("name")), marker, QString()) + u'=' +
                     select.asString(QStringLiteral("c_value")));
    norva::Query remove(db);
    remove.setSql(QStringLiteral("delete from norva.norva_session where name like '*BDE*%'"));
    remove.execSql();
    // Nor may a session that ended before anyone read its rows leave them behind.
    norva::Query cleanUp(db);
    cleanUp.setSql(QStringLiteral("select norva.limpar_sessoes_encerradas()"));
    cleanUp.execSql();
    return lines;
}

int languageOf(const QString& value) {
    bool ok = false;
    const int language = value.trimmed().toInt(&ok);
    return ok ? language : 1;
}

} // namespace

QObject* ApplicationObject() {
    return applicationObject;
}

void Startup() {
    if (applicationObject)
        return;
    applicationObject = new QObject();
    applicationObject->setObjectName(QStringLiteral("LibraryApplication"));
    screenDialogs = new norva::QtDialogs;
    norva::Dialogs::setStandard(screenDialogs);
    CriaDialogosCompartilhados(applicationObject);
    DataModule_Library = new TDataModule_Library(applicationObject);
    // The label steps' messages in the standard message box.
    DefineApresentadorMensagem(MostraMensagemPadrao);
}

static void Synchronise(PGconn* handle) {
    Startup();
    routeUnhandledErrorsToErrorForm();
    norva::Database& db = DataModule_Library->Database1;
    db.adoptHandle(handle);
    const QStringList params = CarregaParametrosSessao(db);
    db.releaseHandle();
    db.setParams(params);
    db.adoptHandle(handle);
    DataModule_Library->siLangDispatcher_Main->setActiveLanguage(
        languageOf(db.param(QStringLiteral("LANGUAGE"))));
}

static void OpenList(bool modal) {
    Startup();
    auto screen = std::make_unique<TF_DevolucaoEntradaFisica>(nullptr);
    screen->setAttribute(Qt::WA_DeleteOnClose, false);
    if (!modal) {
        // A screen opened as a normal window lives as long as the library.
        TF_DevolucaoEntradaFisica* window = screen.release();
        QObject::connect(applicationObject, &QObject::destroyed, window, [window] { delete window; });
        window->show();
        return;
    }
    const QDateTime server = RetornaDataServidor();
    const QDateTime local = QDateTime::currentDateTime();
    // More than three hours apart (0.125 day) means one of the two clocks is wrong.
    const qint64 differenceMs = std::abs(server.msecsTo(local));
    if (differenceMs > 3LL * 3600 * 1000)
        norva::Dialogs::instance().warning(
            QStringLiteral("Data/hora do servidor é muito diferente do computador local."));
    else
        norva::showModal(screen.get());
}

static void TearDown() {
    // A label generator still printing must not outlive the session and dialogs it uses. Told to
    // stop, it skips its screen hand-overs, and every printer step it may be in gives up within
    // seconds, so the wait ends.
    while (!TGeraEtiquetaTesteira::EncerraGeradores(std::chrono::seconds(1))) {
    }
    LiberaDialogosCompartilhados();
    if (DataModule_Library) {
        TDataModule_Library* module = DataModule_Library;
        DataModule_Library = nullptr;
        delete module;
    }
}

void Unload() {
    LibExit();
    delete applicationObject;
    applicationObject = nullptr;
    norva::Dialogs::setStandard(nullptr);
    delete screenDialogs;
    screenDialogs = nullptr;
}

// No error crosses an entry point into the host: each runs guarded, so an error is shown in an
// error box before DBSync hooks the error form, and by the error form after it.
void DBSync(PGconn* handle) {
    norva::guarded([handle] { Synchronise(handle); });
}

void Ex_F_DevolucaoEntradaFisica(bool modal) {
    norva::guarded([modal] { OpenList(modal); });
}

void LibExit() {
    norva::guarded(TearDown);
}

} // namespace Library
