/*
 * Reads the installation's settings from one INI file through a single private reader, which every
 * getter goes through with its "section/name" key. The getters then convert the value and supply
 * the default. Nothing is kept between calls: the path is worked out and the file opened for each
 * read.
 */
#include "InstallationSettings.h"

#include <QCoreApplication>
#include <QDir>

// A variable that is set but empty counts as not set. The folder is that of the running
// executable, so a QCoreApplication must exist.
QString InstallationSettings::filePath() {
    const QString configured = qEnvironmentVariable("NORVA_SETTINGS");
    if (!configured.isEmpty())
        return configured;
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("norva.ini"));
}

// The fallback stands in only for a missing key; a value present in the file comes back as it is,
// even when empty.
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

// "30" gives 30, while "0", "-5", "abc" and a missing key give 10.
int InstallationSettings::databaseConnectTimeoutSeconds() const {
    bool ok = false;
    const int seconds = value(QStringLiteral("database/connect_timeout")).toInt(&ok);
    return ok && seconds > 0 ? seconds : 10;
}

int InstallationSettings::integrationConnectTimeoutSeconds() const {
    return value(QStringLiteral("integration/connect_timeout"), 10).toInt();
}

int InstallationSettings::integrationTotalTimeoutSeconds() const {
    return value(QStringLiteral("integration/total_timeout"), 60).toInt();
}

// QSettings reads a backslash in an INI value as an escape, so a path in the file needs doubled
// backslashes or forward slashes.
QString InstallationSettings::soundFolder() const {
    return value(QStringLiteral("sounds/folder"), QStringLiteral("c:\\work")).toString();
}
