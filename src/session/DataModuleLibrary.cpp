/*
 * Holds the database session shared by the program and prepares each connection it opens. The
 * constructor loads the stored parameters and time limits and hooks Database1AfterConnect, which
 * then sets the role, the national-language parameters and the company on the server. SetEmpresa
 * changes that company later, on Database1 only.
 */
#include "DataModuleLibrary.h"

#include "InstallationSettings.h"
#include "platform/database/DisplayFormat.h"
#include "platform/database/Query.h"

#include <QCoreApplication>
#include <QFileInfo>

// Null until code outside the constructor assigns it; creating the module does not fill it.
TDataModule_Library* DataModule_Library = nullptr;

// The dispatcher is a Qt child of the module and is deleted with it.
TDataModule_Library::TDataModule_Library(QObject* owner)
    : QObject(owner), siLangDispatcher_Main(new norva::LanguageDispatcher(this)) {
    setObjectName(QStringLiteral("DataModule_Library"));
    Database1.setParams(storedParams());
    const InstallationSettings settings;
    Database1.connectTimeout = std::chrono::seconds(settings.databaseConnectTimeoutSeconds());
    Database1.deadPeerTimeout = std::chrono::seconds(settings.databaseDeadPeerTimeoutSeconds());
    // Has to be in place before the connection opens, or the session would start without role and
    // company. Capturing `this` is sound because Database1 is a member and does not outlive the
    // module.
    Database1.afterConnect = [this](norva::Database& db) { Database1AfterConnect(db); };
    DataModuleCreate();
}

TDataModule_Library::~TDataModule_Library() = default;

// The list carries the password in plain text, so it must not be written to a log or a message.
QStringList TDataModule_Library::storedParams() {
    const InstallationSettings settings;
    return {
        QStringLiteral("SERVER NAME=") + settings.serverName(),
        QStringLiteral("NET PROTOCOL=TNS"),
        QStringLiteral("OPEN MODE=READ/WRITE"),
        QStringLiteral("SCHEMA CACHE SIZE=8"),
        QStringLiteral("LANGDRIVER=BLLT1PT0"),
        QStringLiteral("SQLQRYMODE=SERVER"),
        QStringLiteral("SQLPASSTHRU MODE=SHARED AUTOCOMMIT"),
        QStringLiteral("SCHEMA CACHE TIME=-1"),
        QStringLiteral("MAX ROWS=-1"),
        QStringLiteral("BATCH COUNT=200"),
        QStringLiteral("ENABLE SCHEMA CACHE=FALSE"),
        QStringLiteral("SCHEMA CACHE DIR="),
        QStringLiteral("ENABLE BCD=FALSE"),
        QStringLiteral("ENABLE INTEGERS=FALSE"),
        QStringLiteral("LIST SYNONYMS=NONE"),
        QStringLiteral("ROWSET SIZE=20"),
        QStringLiteral("BLOBS TO CACHE=6144"),
        QStringLiteral("BLOB SIZE=8192"),
        QStringLiteral("USER NAME=") + settings.userName(),
        QStringLiteral("PASSWORD=") + settings.password(),
        QStringLiteral("DEFAULT COMPANY=1"),
    };
}

void TDataModule_Library::DataModuleCreate() {
    const QString path = QCoreApplication::applicationDirPath() + QStringLiteral("/traducaodevexpress.ini");
    // The path is kept only when the file exists, so an empty localizerFile() means there is none.
    if (QFileInfo::exists(path))
        m_localizerFile = path;
}

// Works on the `db` it is given and not on Database1, since other connections run these steps too.
// The role comes first because the later calls may need its rights.
void TDataModule_Library::Database1AfterConnect(norva::Database& db) {
    // The role carries the rights of the plant's statements. PostgreSQL grants a role to its members
    // without a password, so the installation's role password has no part here.
    norva::Query role(db);
    role.setSql(QStringLiteral("SET ROLE NORVA_USER"));
    role.execSql();

    norva::Query nls(db);
    nls.setSql(QStringLiteral("SELECT NORVA.SET_NLS_PARAMETERS()"));
    nls.execSql();

    bool ok = false;
    double empresa = norva::plantLocale().toDouble(db.param(QStringLiteral("DEFAULT COMPANY")), &ok);
    // A missing or unreadable DEFAULT COMPANY falls back to company 1, the same value storedParams
    // sets.
    if (!ok)
        empresa = 1;
    norva::Query company(db);
    company.setSql(QStringLiteral("SELECT PKG_NORVA.SET_EMPRESA(:empresa)"));
    company.setParam(QStringLiteral("empresa"), empresa);
    company.execSql();
}

void TDataModule_Library::SetEmpresa(double codigoEmpresa) {
    norva::Query q(Database1);
    q.setSql(QStringLiteral("SELECT PKG_NORVA.SET_EMPRESA(:empresa)"));
    q.setParam(QStringLiteral("empresa"), codigoEmpresa);
    q.execSql();
}
