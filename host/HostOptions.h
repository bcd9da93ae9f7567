#pragma once

#include <QString>
#include <QStringList>

// What the host was asked to do, from its command line.
struct HostOptions {
    QString connectionString; // libpq connection string; empty uses PGHOST, PGDATABASE, ...
    QString pluginPath;
    QString userName;   // hand-over USER NAME; the connection's user when not given
    QString password;   // hand-over PASSWORD; the connection's password when not given
    QString serverName; // hand-over SERVER NAME; host, port and database of the connection when not given
    QString defaultCompany = QStringLiteral("1");
    QString language = QStringLiteral("1");
    bool modal = true;
    int quitAfterSeconds = 0; // closes every window after this many seconds (smoke runs); 0 never

    bool parse(const QStringList& arguments, QString& problem);
    static QString usage();
};
