/*
 * Reads the installation's settings from an INI file and supplies defaults where they are needed.
 * Each getter goes through value(), which opens the file named by filePath(), and numeric limits
 * also pass through positiveNumber, so callers get a usable positive limit. Nothing is cached in
 * the object.
 */
#include "InstallationSettings.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>

// A variable that is set but empty counts as not set, and the file beside the program is used.
QString InstallationSettings::filePath() {
    const QString configured = qEnvironmentVariable("NORVA_SETTINGS");
    if (!configured.isEmpty())
        return configured;
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("norva.ini"));
}

QVariant InstallationSettings::value(const QString& key, const QVariant& fallback) const {
    // In the INI format the part of the key before the slash is the section:
    // "scale/silence_limit_ms" is silence_limit_ms under [scale].
    QSettings settings(filePath(), QSettings::IniFormat);
    return settings.value(key, fallback);
}

QString InstallationSettings::serverName() const {
    return value(QStringLiteral("database/server_name")).toString();
}
QString InstallationSettings::userName() const {
    return value(QStringLiteral("database/user_name")).toString();
}
QString InstallationSettings::password() const {
    return value(QStringLiteral("database/password")).toString();
}
QString InstallationSettings::rolePassword() const {
    return value(QStringLiteral("database/role_password")).toString();
}

// A missing key gives the fallback silently; a bad one gives it with a warning. " 15 " gives 15,
// while "0", "-3", "2.5" and a number too large for an int give the fallback.
int InstallationSettings::positiveNumber(const QString& key, int fallback, const QString& unit) const {
    const QVariant setting = value(key);
    if (!setting.isValid())
        return fallback;
    bool number = false;
    const int amount = setting.toString().trimmed().toInt(&number);
    if (number && amount > 0)
        return amount;
    // Zero, a negative or an unreadable limit would mean waiting for ever.
    qWarning().noquote() << QStringLiteral("Installation setting %1 = \"%2\" is not a positive number of "
                                           "%3; the default %4 is used.")
                                .arg(key, setting.toString(), unit, QString::number(fallback));
    return fallback;
}

int InstallationSettings::positiveSeconds(const QString& key, int fallback) const {
    return positiveNumber(key, fallback, QStringLiteral("seconds"));
}

int InstallationSettings::databaseConnectTimeoutSeconds() const {
    return positiveSeconds(QStringLiteral("database/connect_timeout"), 10);
}

int InstallationSettings::databaseDeadPeerTimeoutSeconds() const {
    return positiveSeconds(QStringLiteral("database/dead_peer_timeout"), 10);
}

int InstallationSettings::databaseLockTimeoutSeconds() const {
    return positiveSeconds(QStringLiteral("database/lock_timeout"), 5);
}

int InstallationSettings::integrationConnectTimeoutSeconds() const {
    return positiveSeconds(QStringLiteral("integration/connect_timeout"), 10);
}

int InstallationSettings::integrationTotalTimeoutSeconds() const {
    return positiveSeconds(QStringLiteral("integration/total_timeout"), 60);
}

QString InstallationSettings::soundFolder() const {
    // The default folder applies only when the key is absent; a key present but empty gives an
    // empty folder.
    return value(QStringLiteral("sounds/folder"), QStringLiteral("c:\\work")).toString();
}

QString InstallationSettings::printerPort(const QString& porta) const {
    // The port is looked up in capitals, so "lpt1" finds the entry LPT1; the entries in the file
    // should be written that way.
    return value(QStringLiteral("printer_ports/") + porta.toUpper()).toString().trimmed();
}

int InstallationSettings::scaleSilenceLimitMs() const {
    return positiveNumber(QStringLiteral("scale/silence_limit_ms"), 2000, QStringLiteral("milliseconds"));
}

int InstallationSettings::scaleSettleLimitMs() const {
    return positiveNumber(QStringLiteral("scale/settle_limit_ms"), 5000, QStringLiteral("milliseconds"));
}
