#pragma once

#include <QSettings>
#include <QString>
#include <memory>

// The installation's own settings, kept in a local INI file: the stored connection of the session
// module, the role password, the integration time-outs and the folder of the sound files.
// The file is "norva.ini" beside the host program, or the file named by NORVA_SETTINGS.
// Passwords are read from it and never written to a log.
class InstallationSettings {
public:
    static QString filePath();

    QString serverName() const;
    QString userName() const;
    QString password() const;
    QString rolePassword() const;
    // Longest wait for the session's connection, opened or got back after a loss; 10 when the
    // setting is missing or not a positive number.
    int databaseConnectTimeoutSeconds() const;
    int integrationConnectTimeoutSeconds() const; // default 10
    int integrationTotalTimeoutSeconds() const;   // default 60
    // Folder of "Erro.wav" and "Ok.wav"; the plant's historic "c:\work" by default.
    QString soundFolder() const;

private:
    QVariant value(const QString& key, const QVariant& fallback = {}) const;
};
