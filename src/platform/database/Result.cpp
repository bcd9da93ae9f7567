/*
 * Wraps a libpq result and turns its text cells into QVariants. columnKind() sorts the server's
 * type numbers into a few kinds, and metaTypeOf() and convertFromText() both switch on that kind;
 * the two must stay in step so that nulls and values of one column carry the same Qt type. Result
 * takes over the PGresult, shares it among its copies and stores upper-case column names for
 * lookup. Conversion is repeated on each value() call, as nothing converted is kept.
 */
#include "Result.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

namespace norva {
namespace {

// A text shorter than a date, such as "infinity", gives an invalid date; qMin keeps first() within
// the length.
QDateTime parseTimestamp(QLatin1StringView s) {
    // "2026-12-15 10:20:30[.ffffff][+tz]": the zone, when present, is the session's, so it is dropped.
    const QDate date = QDate::fromString(QString(s.first(qMin<qsizetype>(10, s.size()))), Qt::ISODate);
    QTime time(0, 0);
    // Position 10 is the separator, so the time starts at 11; without one the result is midnight.
    if (s.size() > 11) {
        QString rest = QString(s.mid(11));
        // A sign after the first character starts the zone: "10:20:30.5-03" is cut to
        // "10:20:30.5".
        for (qsizetype k = 1; k < rest.size(); ++k)
            if (rest[k] == u'+' || rest[k] == u'-') {
                rest.truncate(k);
                break;
            }
        // QTime holds milliseconds, so "10:20:30.123456" is read as "10:20:30.123". More than 8
        // characters means that a fraction follows the seconds.
        time = QTime::fromString(rest.left(12), rest.size() > 8 ? Qt::ISODateWithMs : Qt::ISODate);
    }
    return QDateTime(date, time);
}

} // namespace

ColumnKind columnKind(unsigned typeOid) {
    // Built-in type OIDs (pg_type.h is a server header).
    switch (typeOid) {
    case 16: // bool
        return ColumnKind::Bool;
    case 17: // bytea
        return ColumnKind::Bytes;
    case 20: // int8
    case 21: // int2
    case 23: // int4
    case 26: // oid
        return ColumnKind::Integer;
    case 700: // float4
    case 701: // float8
        return ColumnKind::Float;
    case 1700: // numeric
        return ColumnKind::Numeric;
    case 1082: // date
        return ColumnKind::Date;
    case 1083: // time
        return ColumnKind::Time;
    case 1114: // timestamp
    case 1184: // timestamptz
        return ColumnKind::Timestamp;
    case 18:   // char
    case 19:   // name
    case 25:   // text
    case 1042: // bpchar
    case 1043: // varchar
        return ColumnKind::Text;
    default:
        return ColumnKind::Other;
    }
}

QMetaType metaTypeOf(unsigned typeOid) {
    switch (columnKind(typeOid)) {
    case ColumnKind::Bool:
        return QMetaType(QMetaType::Bool);
    case ColumnKind::Bytes:
        return QMetaType(QMetaType::QByteArray);
    case ColumnKind::Integer:
    case ColumnKind::Float:
    case ColumnKind::Numeric:
        return QMetaType(QMetaType::Double);
    case ColumnKind::Date:
        return QMetaType(QMetaType::QDate);
    case ColumnKind::Time:
        return QMetaType(QMetaType::QTime);
    case ColumnKind::Timestamp:
        return QMetaType(QMetaType::QDateTime);
    case ColumnKind::Text:
    case ColumnKind::Other:
        break;
    }
    return QMetaType(QMetaType::QString);
}

QVariant convertFromText(unsigned typeOid, const char* text, int length) {
    const QLatin1StringView latin(text, length);
    switch (columnKind(typeOid)) {
    case ColumnKind::Bool:
        return QVariant(length > 0 && text[0] == 't');
    case ColumnKind::Bytes: {
        size_t size = 0;
        // libpq allocates this buffer; the bytes are copied into the QByteArray before PQfreemem()
        // releases it.
        unsigned char* raw = PQunescapeBytea(reinterpret_cast<const unsigned char*>(text), &size);
        QByteArray bytes(reinterpret_cast<const char*>(raw), qsizetype(size));
        PQfreemem(raw);
        return bytes;
    }
    // A double is exact for whole numbers up to 2^53, so larger int8 values and long numerics come
    // back rounded; Result::text() keeps their digits.
    case ColumnKind::Integer:
    case ColumnKind::Float:
    case ColumnKind::Numeric:
        return QVariant(QByteArray::fromRawData(text, length).toDouble());
    case ColumnKind::Date:
        return QDate::fromString(QString(latin), Qt::ISODate);
    case ColumnKind::Time:
        return QTime::fromString(QString(latin).left(12), length > 8 ? Qt::ISODateWithMs : Qt::ISODate);
    case ColumnKind::Timestamp:
        return parseTimestamp(latin);
    case ColumnKind::Text:
    case ColumnKind::Other:
        break;
    }
    return QString::fromUtf8(text, length);
}

// Ownership moves from the unique_ptr to a shared_ptr that calls PQclear with the last copy. A
// null result gives zero columns and an empty name list.
Result::Result(PGresultPtr result) : m_result(result.release(), PQclear) {
    const int columns = columnCount();
    m_names.reserve(columns);
    for (int c = 0; c < columns; ++c)
        m_names.append(QString::fromUtf8(PQfname(m_result.get(), c)).toUpper());
}

qlonglong Result::affectedRows() const {
    // libpq gives an empty string for statements without a row count, which reads as 0.
    return m_result ? QByteArray(PQcmdTuples(m_result.get())).toLongLong() : 0;
}

QString Result::columnName(int column) const {
    return m_names.value(column);
}

QString Result::serverColumnName(int column) const {
    return m_result ? QString::fromUtf8(PQfname(m_result.get(), column)) : QString();
}

QMetaType Result::columnMetaType(int column) const {
    return metaTypeOf(columnType(column));
}

int Result::columnIndex(const QString& name) const {
    const QString upper = name.toUpper();
    // When two columns have the same name apart from case, the first one wins.
    return int(m_names.indexOf(upper));
}

// Null has to be tested first: libpq returns an empty string for it, which would convert to 0 or
// false.
QVariant Result::value(int row, int column) const {
    if (isNull(row, column))
        return QVariant(columnMetaType(column));
    return convertFromText(columnType(column), PQgetvalue(m_result.get(), row, column),
                           PQgetlength(m_result.get(), row, column));
}

QByteArray Result::text(int row, int column) const {
    return QByteArray(PQgetvalue(m_result.get(), row, column), PQgetlength(m_result.get(), row, column));
}

} // namespace norva
