#include "InstallationSettings.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>

QString InstallationSettings::filePath() {
    const QString configured = qEnvironmentVariable("NORVA_SETTINGS");
    if (!configured.isEmpty())
        return configured;
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("norva.ini"));
}

QVariant InstallationSettings::value(const QString& key, const QVariant& fallback) const {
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

int InstallationSettings::positiveSeconds(const QString& key, int fallback) const {
    const QVariant setting = value(key);
    if (!setting.isValid())
        return fallback;
    bool number = false;
    const int seconds = setting.toString().trimmed().toInt(&number);
    if (number && seconds > 0)
        return seconds;
    // Zero, a negative or an unreadable limit would mean waiting for ever.
    qWarning().noquote() << QStringLiteral("Installation setting %1 = \"%2\" is not a positive number of "
                                           "seconds; the default %3 is used.")
                                .arg(key, setting.toString(), QString::number(fallback));
    return fallback;
}

int InstallationSettings::databaseConnectTimeoutSeconds() const {
    return positiveSeconds(QStringLiteral("database/connect_timeout"), 10);
}

int InstallationSettings::integrationConnectTimeoutSeconds() const {
    return positiveSeconds(QStringLiteral("integration/connect_timeout"), 10);
}

int InstallationSettings::integrationTotalTimeoutSeconds() const {
    return positiveSeconds(QStringLiteral("integration/total_timeout"), 60);
}

QString InstallationSettings::soundFolder() const {
    return value(QStringLiteral("sounds/folder"), QStringLiteral("c:\\work")).toString();
}

QString InstallationSettings::printerPort(const QString& porta) const {
    return value(QStringLiteral("printer_ports/") + porta.toUpper()).toString().trimmed();
}

int InstallationSettings::scaleSilenceLimitMs() const {
    constexpr int fallback = 2000;
    const QVariant setting = value(QStringLiteral("scale/silence_limit_ms"));
    if (!setting.isValid())
        return fallback;
    bool number = false;
    const int ms = setting.toString().trimmed().toInt(&number);
    if (number && ms > 0)
        return ms;
    qWarning().noquote() << QStringLiteral("Installation setting scale/silence_limit_ms = \"%1\" is not a "
                                           "positive number of milliseconds; the default %2 is used.")
                                .arg(setting.toString(), QString::number(fallback));
    return fallback;
}
