#pragma once

#include "platform/core/LanguageDispatcher.h"
#include "platform/database/Database.h"

#include <QObject>
#include <QString>
#include <QStringList>

// The one non-visual module every screen shares: the session `Database1`, known to every query as
// "Data_Base", the screen language dispatcher and the file of built-in control texts.
class TDataModule_Library : public QObject {
    Q_OBJECT
public:
    explicit TDataModule_Library(QObject* owner = nullptr);
    ~TDataModule_Library() override;

    norva::Database Database1{QStringLiteral("Data_Base")};
    norva::LanguageDispatcher* siLangDispatcher_Main;

    // Sets the server session's current company.
    void SetEmpresa(double codigoEmpresa);

    // "traducaodevexpress.ini" beside the host program, when present; empty otherwise.
    const QString& localizerFile() const { return m_localizerFile; }

    // The parameter list used when the module opens the connection itself.
    static QStringList storedParams();

    // The steps every connection of the module's own runs after opening (role, national-language
    // parameters, company); the integration module's connection runs them too.
    void Database1AfterConnect(norva::Database& db);

private:
    void DataModuleCreate();

    QString m_localizerFile;
};

extern TDataModule_Library* DataModule_Library;
