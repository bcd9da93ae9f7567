#pragma once

#include "Database.h"
#include "NamedParameters.h"
#include "Result.h"

#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace norva {

// The session registered for every screen's statements.
inline const QString kDataBase = QStringLiteral("Data_Base");

// A statement held as a list of lines with named parameters (`:name`, bound by name without case,
// one value for every occurrence), run on one session. After `open()` it walks the rows with a cursor.
class Query {
public:
    explicit Query(Database& db);
    // The session registered under `databaseName` (Data_Base by default).
    explicit Query(const QString& databaseName = kDataBase);

    Database& database() const { return *m_db; }

    QStringList& sql() { return m_lines; }
    const QStringList& sql() const { return m_lines; }
    void setSql(const QString& text); // split into lines
    void addLine(const QString& line) { m_lines.append(line); }
    QString text() const { return m_lines.join(u'\n'); }

    // How the server plans the statement (see Database::Plan); as it chooses unless set.
    void setPlan(Database::Plan plan) { m_plan = plan; }
    void setParam(const QString& name, const QVariant& value);
    QVariant param(const QString& name) const;
    // Names of the parameters that the current text uses, upper-case, in order.
    QStringList paramNames() const;

    // Runs a row-returning statement and puts the cursor on the first row. It counts as a read: one
    // that finds the connection lost outside a transaction is sent again on a new session.
    void open();
    // Runs a statement that writes; returns the affected row count. Rows it returns (INSERT …
    // RETURNING) are read through the cursor as after open(). It counts as a write, never sent twice.
    qlonglong execSql();
    void close();
    bool isOpen() const { return m_open; }

    int rowCount() const { return m_result.rowCount(); }
    bool isEmpty() const { return m_result.rowCount() == 0; }
    bool eof() const { return m_row >= m_result.rowCount(); }
    int row() const { return m_row; }
    void first() { m_row = 0; }
    void next() { ++m_row; }
    void seek(int row) { m_row = row; }

    int fieldCount() const { return m_result.columnCount(); }
    QStringList fieldNames() const;
    bool hasField(const QString& name) const { return m_result.columnIndex(name) >= 0; }
    // Value of a column on the current row; throws when the column does not exist.
    QVariant value(const QString& name) const;
    QVariant value(int column) const;
    bool isNull(const QString& name) const;
    QString asString(const QString& name) const;
    double asFloat(const QString& name) const;
    qlonglong asInteger(const QString& name) const;
    QDateTime asDateTime(const QString& name) const;

    const Result& result() const { return m_result; }

private:
    const ParsedStatement& parsed();
    QVariantList boundValues();
    int column(const QString& name) const;

    Database* m_db;
    QStringList m_lines;
    QHash<QString, QVariant> m_params;
    Database::Plan m_plan = Database::Plan::Chosen;
    QString m_parsedText;
    ParsedStatement m_parsed;
    Result m_result;
    int m_row = 0;
    bool m_open = false;
};

} // namespace norva
