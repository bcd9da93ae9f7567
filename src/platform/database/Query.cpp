/*
 * Keeps an SQL text with its named parameters, runs it on a Database session and reads the rows
 * back through a cursor. open() and execSql() both drop the previous result, collect the values
 * through boundValues() and hand over the rewritten SQL, one as a read and the other as a write.
 * The typed getters go through value(), which reads the row under the cursor and gives a typed
 * null once the cursor is past the last row.
 */
#include "Query.h"

#include "DatabaseError.h"

namespace norva {

Query::Query(Database& db) : m_db(&db) {}

Query::Query(const QString& databaseName) : m_db(Database::find(databaseName)) {
    if (!m_db)
        throw DatabaseError(QStringLiteral("Database name '%1' not found").arg(databaseName));
}

void Query::setSql(const QString& text) {
    m_lines = text.split(u'\n');
}

void Query::setParam(const QString& name, const QVariant& value) {
    m_params.insert(name.toUpper(), value);
}

QVariant Query::param(const QString& name) const {
    return m_params.value(name.toUpper());
}

QStringList Query::paramNames() const {
    return parseNamedParameters(text()).names;
}

// The cache is keyed on the text itself, because sql() hands out a list that callers can edit
// without this class noticing.
const ParsedStatement& Query::parsed() {
    QString current = text();
    if (current != m_parsedText) {
        m_parsed = parseNamedParameters(current);
        m_parsedText = std::move(current);
    }
    return m_parsed;
}

QVariantList Query::boundValues() {
    QVariantList values;
    const ParsedStatement& statement = parsed();
    values.reserve(statement.names.size());
    // A name that never got a value binds an invalid QVariant; no error is raised here.
    for (const QString& name : statement.names)
        values.append(m_params.value(name));
    return values;
}

void Query::open() {
    close();
    QVariantList values = boundValues();
    // m_parsed matches the current text only because boundValues() has just refreshed it, so that
    // call must come first.
    m_result = m_db->exec(m_parsed.sql, values, Database::Statement::Read, m_plan);
    m_row = 0;
    m_open = true;
}

qlonglong Query::execSql() {
    close();
    QVariantList values = boundValues();
    m_result = m_db->exec(m_parsed.sql, values, Database::Statement::Write, m_plan);
    return m_result.affectedRows();
}

void Query::close() {
    m_result = Result();
    m_row = 0;
    m_open = false;
}

QStringList Query::fieldNames() const {
    QStringList names;
    for (int c = 0; c < m_result.columnCount(); ++c)
        names.append(m_result.columnName(c));
    return names;
}

int Query::column(const QString& name) const {
    const int index = m_result.columnIndex(name);
    if (index < 0)
        throw DatabaseError(QStringLiteral("Field '%1' not found").arg(name));
    return index;
}

QVariant Query::value(int column) const {
    if (eof())
        return QVariant(m_result.columnMetaType(column));
    return m_result.value(m_row, column);
}

QVariant Query::value(const QString& name) const {
    return value(column(name));
}

bool Query::isNull(const QString& name) const {
    // The lookup runs before the eof() test, so an unknown name throws even when there are no
    // rows.
    const int c = column(name);
    return eof() || m_result.isNull(m_row, c);
}

QString Query::asString(const QString& name) const {
    const QVariant v = value(name);
    if (v.typeId() == QMetaType::Double) {
        // Numbers read as text the way the plant's screens show them: no trailing zeros.
        return QString::number(v.toDouble(), 'g', 15);
    }
    return v.toString();
}

double Query::asFloat(const QString& name) const {
    return value(name).toDouble();
}

qlonglong Query::asInteger(const QString& name) const {
    const QVariant v = value(name);
    // Numbers arrive as double and are rounded, not cut: 2.6 gives 3.
    return v.typeId() == QMetaType::Double ? qRound64(v.toDouble()) : v.toLongLong();
}

QDateTime Query::asDateTime(const QString& name) const {
    const QVariant v = value(name);
    // A plain date becomes midnight of that day.
    return v.typeId() == QMetaType::QDate ? QDateTime(v.toDate(), QTime(0, 0)) : v.toDateTime();
}

} // namespace norva
