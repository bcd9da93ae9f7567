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
#include <QLocale>
#include <QWidget>

namespace Library {

namespace {

QObject* applicationObject = nullptr;
// Message boxes on screen: the host's operator answers them.
norva::QtDialogs screenDialogs;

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
    norva::Dialogs::setStandard(&screenDialogs);
    CriaDialogosCompartilhados(applicationObject);
    DataModule_Library = new TDataModule_Library(applicationObject);
    // The label steps' messages in the standard message box.
    DefineApresentadorMensagem(MostraMensagemPadrao);
    // Dates as the plant reads them wherever the library turns a date into text.
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
}

void DBSync(PGconn* handle) {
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

void Ex_F_DevolucaoEntradaFisica(bool modal) {
    Startup();
    auto* screen = new TF_DevolucaoEntradaFisica(nullptr);
    screen->setAttribute(Qt::WA_DeleteOnClose, false);
    // A screen opened as a normal window lives as long as the library.
    QObject::connect(applicationObject, &QObject::destroyed, screen, [screen] { delete screen; });
    if (!modal) {
        screen->show();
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
        norva::showModal(screen);
    delete screen;
}

void LibExit() {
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
}

} // namespace Library
