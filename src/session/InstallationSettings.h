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
    // Time limits in positive whole seconds; an invalid setting gives the default and a warning in
    // the log. The session's connection, opened or got back after a loss, waits at most the first.
    int databaseConnectTimeoutSeconds() const; // default 10
    // A database server gone silent (a pulled cable, a rebooted switch) is noticed within this.
    int databaseDeadPeerTimeoutSeconds() const; // default 10
    // Longest wait of a registration for a row another station holds, as a closing in progress
    // holds its entry while the integration endpoint answers.
    int databaseLockTimeoutSeconds() const;       // default 5
    int integrationConnectTimeoutSeconds() const; // default 10
    int integrationTotalTimeoutSeconds() const;   // default 60
    // Milliseconds without a frame after which a scale counts as silent and its last weight is no
    // longer confirmed ([scale] silence_limit_ms); a missing or invalid setting gives 2000.
    int scaleSilenceLimitMs() const;
    // Milliseconds a scale that answers requests has to answer with a stable weight
    // ([scale] settle_limit_ms); a missing or invalid setting gives 5000.
    int scaleSettleLimitMs() const;
    // Folder of "Erro.wav" and "Ok.wav"; the plant's historic "c:\work" by default.
    QString soundFolder() const;
    // The device path, "host:port" or spooler queue that the plant's port name `porta` (LPT1, COM2)
    // means on this workstation ([printer_ports]); empty when none is set.
    QString printerPort(const QString& porta) const;

private:
    QVariant value(const QString& key, const QVariant& fallback = {}) const;
    int positiveNumber(const QString& key, int fallback, const QString& unit) const;
    int positiveSeconds(const QString& key, int fallback) const;
};
