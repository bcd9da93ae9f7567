#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <libpq-fe.h>
#include <memory>

namespace norva {

// What a column of a built-in server type holds; types outside this list are read as text.
enum class ColumnKind { Bool, Bytes, Integer, Float, Numeric, Date, Time, Timestamp, Text, Other };
// The kind of the server type `typeOid` (its pg_type.oid).
ColumnKind columnKind(unsigned typeOid);

struct PGresultDeleter {
    void operator()(PGresult* r) const { PQclear(r); }
};
using PGresultPtr = std::unique_ptr<PGresult, PGresultDeleter>;

// The rows of one statement. Values are converted from the server's text form on access:
// every number to double (keys and quantities travel as double), date to QDate, timestamp to QDateTime,
// time to QTime, boolean to bool, bytea to QByteArray, everything else to QString.
// A null column gives a null QVariant of the column's type.
class Result {
public:
    Result() = default;
    explicit Result(PGresultPtr result);

    int rowCount() const { return m_result ? PQntuples(m_result.get()) : 0; }
    int columnCount() const { return m_result ? PQnfields(m_result.get()) : 0; }
    qlonglong affectedRows() const;
    QString columnName(int column) const; // upper-case, as Oracle reports unquoted names
    // The name exactly as the server gave it, for writing the column back into a statement.
    QString serverColumnName(int column) const;
    unsigned columnType(int column) const { return PQftype(m_result.get(), column); }
    ColumnKind columnKind(int column) const { return norva::columnKind(columnType(column)); }
    QMetaType columnMetaType(int column) const;
    int columnIndex(const QString& name) const; // case-insensitive; -1 when absent

    bool isNull(int row, int column) const { return PQgetisnull(m_result.get(), row, column); }
    QVariant value(int row, int column) const;
    // Raw text of a column, without conversion (empty for null).
    QByteArray text(int row, int column) const;

private:
    std::shared_ptr<PGresult> m_result;
    QStringList m_names;
};

QVariant convertFromText(unsigned typeOid, const char* text, int length);
QMetaType metaTypeOf(unsigned typeOid);

} // namespace norva
