#pragma once

#include <QString>
#include <libpq-fe.h>

struct HostOptions;

// The host's own connection, which it lends to the plug-in and closes itself at the end.
class HostSession {
public:
    HostSession() = default;
    ~HostSession();
    HostSession(const HostSession&) = delete;
    HostSession& operator=(const HostSession&) = delete;

    bool connect(const QString& connectionString, QString& problem);
    // Prepares the session as the ERP does for its own screens: the plant's role, its formats and
    // the current company.
    bool prepare(const QString& company, QString& problem);
    // Leaves the connection parameters for the plug-in in this session's hand-over rows.
    bool writeHandOver(const HostOptions& options, QString& problem);
    PGconn* handle() const { return m_conn; }
    // Host, port and database of the connection, as a connection string without user or password.
    QString serverName() const;

private:
    PGconn* m_conn = nullptr;
};
