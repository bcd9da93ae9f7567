#include "Result.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

namespace norva {
namespace {

// Type OIDs of the server's built-in types (pg_type.h is a server header).
enum : unsigned {
    BoolOid = 16,
    ByteaOid = 17,
    Int8Oid = 20,
    Int2Oid = 21,
    Int4Oid = 23,
    OidOid = 26,
    Float4Oid = 700,
    Float8Oid = 701,
    DateOid = 1082,
    TimeOid = 1083,
    TimestampOid = 1114,
    TimestampTzOid = 1184,
    NumericOid = 1700,
};

QDateTime parseTimestamp(QLatin1StringView s) {
    // "2026-12-15 10:20:30[.ffffff][+tz]": the zone, when present, is the session's, so it is dropped.
    const QDate date = QDate::fromString(QString(s.first(qMin<qsizetype>(10, s.size()))), Qt::ISODate);
    QTime time(0, 0);
    if (s.size() > 11) {
        QString rest = QString(s.mid(11));
        for (qsizetype k = 1; k < rest.size(); ++k)
            if (rest[k] == u'+' || rest[k] == u'-') {
                rest.truncate(k);
                break;
            }
        time = QTime::fromString(rest.left(12), rest.size() > 8 ? Qt::ISODateWithMs : Qt::ISODate);
    }
    return QDateTime(date, time);
}

} // namespace

QMetaType metaTypeOf(unsigned typeOid) {
    switch (typeOid) {
    case BoolOid:
        return QMetaType(QMetaType::Bool);
    case ByteaOid:
        return QMetaType(QMetaType::QByteArray);
    case Int8Oid:
    case Int2Oid:
    case Int4Oid:
    case OidOid:
    case Float4Oid:
    case Float8Oid:
    case NumericOid:
        return QMetaType(QMetaType::Double);
    case DateOid:
        return QMetaType(QMetaType::QDate);
    case TimeOid:
        return QMetaType(QMetaType::QTime);
    case TimestampOid:
    case TimestampTzOid:
        return QMetaType(QMetaType::QDateTime);
    default:
        return QMetaType(QMetaType::QString);
    }
}

QVariant convertFromText(unsigned typeOid, const char* text, int length) {
    const QLatin1StringView latin(text, length);
    switch (typeOid) {
    case BoolOid:
        return QVariant(length > 0 && text[0] == 't');
    case ByteaOid: {
        size_t size = 0;
        unsigned char* raw = PQunescapeBytea(reinterpret_cast<const unsigned char*>(text), &size);
        QByteArray bytes(reinterpret_cast<const char*>(raw), qsizetype(size));
        PQfreemem(raw);
        return bytes;
    }
    case Int8Oid:
    case Int2Oid:
    case Int4Oid:
    case OidOid:
    case Float4Oid:
    case Float8Oid:
    case NumericOid:
        return QVariant(QByteArray::fromRawData(text, length).toDouble());
    case DateOid:
        return QDate::fromString(QString(latin), Qt::ISODate);
    case TimeOid:
        return QTime::fromString(QString(latin).left(12), length > 8 ? Qt::ISODateWithMs : Qt::ISODate);
    case TimestampOid:
    case TimestampTzOid:
        return parseTimestamp(latin);
    default:
        return QString::fromUtf8(text, length);
    }
}

Result::Result(PGresultPtr result) : m_result(result.release(), PQclear) {
    const int columns = columnCount();
    m_names.reserve(columns);
    for (int c = 0; c < columns; ++c)
        m_names.append(QString::fromUtf8(PQfname(m_result.get(), c)).toUpper());
}

qlonglong Result::affectedRows() const {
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
    return int(m_names.indexOf(upper));
}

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
