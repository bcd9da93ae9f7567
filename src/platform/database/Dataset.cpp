/*
 * Holds the rows of a statement in memory, lets them be browsed and edited, and writes the edits
 * back on request. Opening takes the query's result and makes one light Row per server row; a
 * Change is attached once a row is posted, deleted or made here. An edit works on m_buffer, and
 * post() stores that buffer in the row's Change with a status and a sequence number.
 * applyUpdates() sends the pending changes in sequence order; commitUpdates() then accepts them,
 * while cancelUpdates() restores the old values. Moving the cursor first ends a running edit
 * through checkBrowse().
 */
#include "Dataset.h"

#include "DatabaseError.h"
#include "DisplayFormat.h"

#include <algorithm>

namespace norva {

// Lives on the heap behind Row's unique_ptr, so a reference or pointer to it stays valid while
// rows are moved about in m_rows or into m_deleted. insertAt() and deleteRecord() rely on this.
struct Dataset::Change {
    QVariantList values; // current values
    QVariantList old;    // as read, or as last committed
    // Unmodified does not mean that the row has no Change: committed rows and those from
    // insertFetched() keep one with nothing pending.
    UpdateStatus status = UpdateStatus::Unmodified;
    bool onServer = true; // false for a row made here and never written
    bool isNew = false;   // made here and never committed: undoing it removes the row
    bool applied = false; // written by the apply now running or last run
    // Place in the order of writing, taken from m_changeSequence at the first post of a pending
    // change and taken anew when the row is deleted.
    quint64 sequence = 0;
};

namespace {

// A statement made only of blanks and comments: there is nothing to write for that change.
bool isBlankStatement(const QString& sql) {
    for (qsizetype i = 0; i < sql.size(); ++i) {
        if (sql.mid(i, 2) == u"/*") {
            const qsizetype end = sql.indexOf(u"*/", i + 2);
            if (end < 0)
                return true;
            i = end + 1;
        } else if (sql.mid(i, 2) == u"--") {
            const qsizetype end = sql.indexOf(u'\n', i);
            if (end < 0)
                return true;
            i = end;
        } else if (!sql[i].isSpace()) {
            return false;
        }
    }
    return true;
}

// Null becomes a null of the column's type, so that the type survives. A value that cannot be
// converted comes back as it was, because a failed convert() would leave the copy null and lose
// the input.
QVariant converted(const QVariant& value, QMetaType type) {
    if (value.isNull() || !value.isValid())
        return QVariant(type);
    if (value.metaType() == type)
        return value;
    QVariant copy = value;
    return copy.convert(type) ? copy : value;
}

} // namespace

Dataset::Dataset(Database& db, QObject* parent) : QObject(parent), m_query(db) {}

Dataset::Dataset(const QString& databaseName, QObject* parent) : QObject(parent), m_query(databaseName) {}

// Defined here because destroying the rows deletes their Change objects, and Change is a complete
// type only in this source.
Dataset::~Dataset() = default;

// The throwing counterpart of fieldIndex(), for callers that cannot go on with -1.
int Dataset::field(const QString& name) const {
    const int index = fieldIndex(name);
    if (index < 0)
        throw DatabaseError(QStringLiteral("Field '%1' not found").arg(name));
    return index;
}

QStringList Dataset::fieldNames() const {
    QStringList names;
    for (int c = 0; c < fieldCount(); ++c)
        names.append(fieldName(c));
    return names;
}

void Dataset::setDisplayFormat(const QString& name, const QString& format) {
    // Formats are kept by column position, and close() leaves them in place, so they also hold
    // after a refresh().
    m_formats.insert(field(name), format);
    if (!m_rows.empty())
        Q_EMIT reset();
}

// ---- opening and closing

void Dataset::open() {
    // Closing first means that a statement that fails leaves the dataset closed and empty, not
    // showing the former rows.
    close();
    m_query.open();
    m_result = m_query.result();
    m_query.close();
    const int count = m_result.rowCount();
    m_rows.resize(count);
    for (int i = 0; i < count; ++i)
        m_rows[i].source = i;
    m_current = count > 0 ? 0 : -1;
    m_bof = true;
    m_eof = count == 0;
    setState(State::Browse);
    Q_EMIT reset();
    if (afterOpen)
        afterOpen(*this);
    scrolled();
}

void Dataset::close() {
    if (m_state == State::Inactive && m_rows.empty())
        return;
    m_rows.clear();
    m_deleted.clear();
    m_buffer.clear();
    m_result = Result();
    m_current = -1;
    m_bof = m_eof = true;
    setState(State::Inactive);
    Q_EMIT reset();
}

// The place is a row number, not a key. With the cursor on row 4 and three rows coming back, it
// ends on min(4, 2) = 2. A running edit is dropped, not posted, since open() closes without
// checkBrowse().
void Dataset::refresh() {
    const int row = m_current;
    open();
    if (row > 0 && !m_rows.empty())
        moveTo(std::min(row, recordCount() - 1));
}

void Dataset::setState(State state) {
    if (m_state == state)
        return;
    m_state = state;
    Q_EMIT stateChanged(state);
}

// ---- cursor

void Dataset::setCurrent(int row) {
    m_current = row;
}

void Dataset::scrolled() {
    Q_EMIT currentChanged(m_current);
    if (afterScroll)
        afterScroll(*this);
}

int Dataset::checkBrowse() {
    if (!isEditing())
        return -1;
    // Text still sitting in a bound control reaches setValue() through this signal, so m_modified
    // must be tested after it.
    Q_EMIT updateRecord();
    if (m_modified) {
        // When a beforePost handler throws, the exception passes through here: the edit stays open
        // and the cursor does not move.
        post();
        return -1;
    }
    // Nothing was typed: the edit ends, and a new row goes away.
    const int dropped = m_state == State::Insert ? m_current : -1;
    cancel();
    return dropped;
}

void Dataset::moveTo(int row) {
    const int dropped = checkBrowse();
    // Removing an abandoned new row shifts the rows behind it. With A, B, new, C and a call for
    // row 3, the new row at 2 goes away and C is now at 2, so the target becomes 2.
    if (dropped >= 0 && row > dropped)
        --row;
    if (m_rows.empty()) {
        m_bof = m_eof = true;
        return;
    }
    row = std::clamp(row, 0, recordCount() - 1);
    // Both flags are cleared here, which is why first() and last() set theirs after the move.
    m_bof = m_eof = false;
    if (row == m_current)
        return;
    setCurrent(row);
    scrolled();
}

void Dataset::first() {
    moveTo(0);
    m_bof = true;
}

void Dataset::last() {
    moveTo(recordCount() - 1);
    m_eof = true;
}

void Dataset::next() {
    checkBrowse();
    // Stepping beyond the last row leaves the cursor there and raises m_eof. Merely arriving on
    // the last row does not, so a loop running until eof() still visits it.
    if (m_current + 1 >= recordCount()) {
        m_eof = true;
        return;
    }
    moveTo(m_current + 1);
}

void Dataset::prior() {
    checkBrowse();
    if (m_current <= 0) {
        m_bof = true;
        return;
    }
    moveTo(m_current - 1);
}

bool Dataset::locate(const QStringList& fields, const QVariantList& values, bool caseInsensitive) {
    // Ending the edit first means that the search compares posted values, not the edit buffer.
    checkBrowse();
    QList<int> columns;
    for (const QString& name : fields)
        columns.append(field(name));
    const Qt::CaseSensitivity cs = caseInsensitive ? Qt::CaseInsensitive : Qt::CaseSensitive;
    for (int row = 0; row < recordCount(); ++row) {
        bool match = true;
        for (qsizetype k = 0; k < columns.size() && match; ++k) {
            const QVariant have = valueAt(row, columns[k]);
            // A missing value, when the list is shorter than the fields, reads as null and so
            // matches a null field.
            const QVariant want = values.value(k);
            if (have.isNull() || want.isNull())
                match = have.isNull() && want.isNull();
            else if (have.typeId() == QMetaType::QString)
                match = have.toString().compare(want.toString(), cs) == 0;
            else
                match = have == converted(want, have.metaType());
        }
        if (match) {
            moveTo(row);
            return true;
        }
    }
    return false;
}

// ---- values

QVariantList Dataset::fetchedValues(int source) const {
    QVariantList values;
    values.reserve(fieldCount());
    for (int c = 0; c < fieldCount(); ++c)
        values.append(source >= 0 ? m_result.value(source, c) : QVariant(fieldType(c)));
    return values;
}

QVariantList Dataset::currentValues(const Row& row) const {
    return row.change ? row.change->values : fetchedValues(row.source);
}

// The first call copies the fetched values into both lists, so `old` keeps what was read while
// `values` moves on. A row without a source starts with typed nulls in both.
Dataset::Change& Dataset::changeOf(Row& row) {
    if (!row.change) {
        row.change = std::make_unique<Change>();
        row.change->values = fetchedValues(row.source);
        row.change->old = row.change->values;
    }
    return *row.change;
}

QVariant Dataset::valueAt(int row, int field) const {
    if (row < 0 || row >= recordCount() || field < 0 || field >= fieldCount())
        return {};
    // The sources are tried from newest to oldest: the buffer of the row being edited, then the
    // row's Change, then the server's result.
    if (row == m_current && isEditing())
        return m_buffer.value(field);
    const Row& r = m_rows[row];
    if (r.change)
        return r.change->values.value(field);
    return m_result.value(r.source, field);
}

QString Dataset::displayText(int row, int field) const {
    return displayTextOf(valueAt(row, field), m_formats.value(field));
}

QVariant Dataset::value(int field) const {
    if (field < 0 || field >= fieldCount())
        throw DatabaseError(QStringLiteral("Field index %1 out of range").arg(field));
    if (m_current < 0)
        return QVariant(fieldType(field));
    return valueAt(m_current, field);
}

QString Dataset::asString(const QString& name) const {
    const QVariant v = value(name);
    if (v.typeId() == QMetaType::Double && !v.isNull())
        return QString::number(v.toDouble(), 'g', 15);
    return v.toString();
}

qlonglong Dataset::asInteger(const QString& name) const {
    const QVariant v = value(name);
    return v.typeId() == QMetaType::Double ? qRound64(v.toDouble()) : v.toLongLong();
}

QDateTime Dataset::asDateTime(const QString& name) const {
    const QVariant v = value(name);
    // A plain date becomes midnight at the start of that day.
    return v.typeId() == QMetaType::QDate ? QDateTime(v.toDate(), QTime(0, 0)) : v.toDateTime();
}

QVariant Dataset::oldValue(const QString& name) const {
    const int c = field(name);
    if (m_current < 0)
        return QVariant(fieldType(c));
    const Row& r = m_rows[m_current];
    if (r.change)
        return r.change->old.value(c);
    return m_result.value(r.source, c);
}

void Dataset::setValue(const QString& name, const QVariant& value) {
    setValue(field(name), value);
}

void Dataset::setValue(int field, const QVariant& value) {
    if (!isEditing())
        throw DatabaseError(QStringLiteral("Dataset not in edit or insert mode"));
    if (field < 0 || field >= fieldCount())
        throw DatabaseError(QStringLiteral("Field index %1 out of range").arg(field));
    m_buffer[field] = converted(value, fieldType(field));
    // Tells checkBrowse() to post this edit instead of cancelling it.
    m_modified = true;
    Q_EMIT rowChanged(m_current);
}

// ---- editing

void Dataset::insertAt(int row) {
    if (!isOpen())
        throw DatabaseError(QStringLiteral("Cannot perform this operation on a closed dataset"));
    checkBrowse();
    Row fresh;
    Change& change = changeOf(fresh);
    change.onServer = false;
    change.isNew = true;
    m_rows.insert(m_rows.begin() + row, std::move(fresh));
    // `change` is still valid although `fresh` was moved into the vector, as the move passed on
    // the pointer and not the object.
    m_buffer = change.values;
    setCurrent(row);
    m_bof = m_eof = false;
    Q_EMIT rowInserted(row);
    // The state must be Insert before onNewRecord runs, or setValue() in the handler would throw.
    setState(State::Insert);
    if (onNewRecord)
        onNewRecord(*this);
    // Values the new-record event set are defaults, not typing.
    m_modified = false;
    scrolled();
}

void Dataset::insert() {
    insertAt(std::max(m_current, 0));
}

void Dataset::append() {
    insertAt(recordCount());
}

void Dataset::edit() {
    if (isEditing())
        return;
    if (!isOpen())
        throw DatabaseError(QStringLiteral("Cannot perform this operation on a closed dataset"));
    if (m_rows.empty()) {
        append();
        return;
    }
    // Editing works on a copy and creates no Change, so cancel() has just the buffer to discard.
    m_buffer = currentValues(m_rows[m_current]);
    m_modified = false;
    setState(State::Edit);
}

void Dataset::post() {
    if (!isEditing())
        return;
    // Controls deliver their text before beforePost runs, so the handler sees the final values. If
    // it throws, nothing has been stored yet.
    Q_EMIT updateRecord();
    if (beforePost)
        beforePost(*this);
    Change& change = changeOf(m_rows[m_current]);
    change.values = m_buffer;
    // A row that is already pending keeps its status and sequence. A new row posted, edited and
    // posted again is still written as one insert, at its first place in the order.
    if (change.status == UpdateStatus::Unmodified) {
        change.status = change.onServer ? UpdateStatus::Modified : UpdateStatus::Inserted;
        change.sequence = ++m_changeSequence;
    }
    m_buffer.clear();
    m_modified = false;
    setState(State::Browse);
    Q_EMIT rowChanged(m_current);
    if (afterPost)
        afterPost(*this);
}

void Dataset::cancel() {
    m_modified = false;
    if (m_state == State::Insert) {
        const int row = m_current;
        m_rows.erase(m_rows.begin() + row);
        m_buffer.clear();
        // The cursor lands on the row that moved up into the gap, or on the new last row when the
        // removed one was at the end.
        setCurrent(m_rows.empty() ? -1 : std::min(row, recordCount() - 1));
        m_bof = m_eof = m_rows.empty();
        setState(State::Browse);
        Q_EMIT rowRemoved(row);
        scrolled();
    } else if (m_state == State::Edit) {
        m_buffer.clear();
        setState(State::Browse);
        Q_EMIT rowChanged(m_current);
    }
}

void Dataset::deleteRecord() {
    if (m_state == State::Insert) {
        cancel();
        return;
    }
    if (m_rows.empty())
        throw DatabaseError(QStringLiteral("Cannot perform this operation on an empty dataset"));
    checkBrowse();
    if (beforeDelete)
        beforeDelete(*this);
    const int row = m_current;
    Row removed = std::move(m_rows[row]);
    m_rows.erase(m_rows.begin() + row);
    // A row that is not on the server is simply forgotten. For the others, Deleted replaces an
    // earlier Modified, so one delete is written and the update before it is not.
    const bool onServer = !removed.change || removed.change->onServer;
    if (onServer) {
        Change& change = changeOf(removed);
        change.status = UpdateStatus::Deleted;
        change.sequence = ++m_changeSequence;
        m_deleted.emplace_back(row, std::move(removed));
    }
    setCurrent(m_rows.empty() ? -1 : std::min(row, recordCount() - 1));
    m_bof = m_eof = m_rows.empty();
    Q_EMIT rowRemoved(row);
    if (afterDelete)
        afterDelete(*this);
    scrolled();
}

void Dataset::insertFetched(int row, const Result& fetched) {
    if (!isOpen())
        throw DatabaseError(QStringLiteral("Cannot perform this operation on a closed dataset"));
    checkBrowse();
    row = std::clamp(row, 0, recordCount());
    std::vector<int> columns;
    for (int c = 0; c < fieldCount(); ++c)
        columns.push_back(fetched.columnIndex(fieldName(c)));
    for (int r = 0; r < fetched.rowCount(); ++r) {
        Row fresh;
        // These rows have no line in m_result, so their Change holds the values. Its defaults, on
        // the server and Unmodified, keep them out of the pending changes.
        fresh.change = std::make_unique<Change>();
        for (int c = 0; c < fieldCount(); ++c)
            fresh.change->values.append(columns[size_t(c)] < 0
                                            ? QVariant(fieldType(c))
                                            : converted(fetched.value(r, columns[size_t(c)]), fieldType(c)));
        fresh.change->old = fresh.change->values;
        m_rows.insert(m_rows.begin() + row + r, std::move(fresh));
        // Keeps the cursor on its row while others arrive in front. With the cursor at 1 and one
        // row put in at 1 it becomes 2, so the closing moveTo(1) is a real move and announces the
        // scroll.
        if (m_current >= row + r)
            ++m_current;
        Q_EMIT rowInserted(row + r);
    }
    if (fetched.rowCount() > 0)
        moveTo(row);
}

Dataset::UpdateStatus Dataset::updateStatus() const {
    if (m_current < 0 || !m_rows[m_current].change)
        return UpdateStatus::Unmodified;
    return m_rows[m_current].change->status;
}

// ---- cached updates

bool Dataset::updatesPending() const {
    if (!m_deleted.empty())
        return true;
    // A row still being edited does not count until it is posted.
    return std::any_of(m_rows.begin(), m_rows.end(),
                       [](const Row& r) { return r.change && r.change->status != UpdateStatus::Unmodified; });
}

void Dataset::applyChange(Change& change) {
    const QStringList* lines = &m_update.modifySql;
    if (change.status == UpdateStatus::Deleted)
        lines = &m_update.deleteSql;
    else if (change.status == UpdateStatus::Inserted || !change.onServer)
        lines = &m_update.insertSql;
    const QString text = lines->join(u'\n');
    if (isBlankStatement(text)) {
        change.applied = true;
        return;
    }
    Query statement(database());
    statement.setSql(text);
    for (const QString& name : statement.paramNames()) {
        int c = fieldIndex(name);
        // A field of exactly this name wins over the prefix. OLD_PRICE takes the old value of
        // PRICE only when no field is itself called OLD_PRICE.
        if (c >= 0) {
            statement.setParam(name, change.values.value(c));
            continue;
        }
        c = name.startsWith(u"OLD_") ? fieldIndex(name.mid(4)) : -1;
        if (c < 0)
            throw DatabaseError(QStringLiteral("Field '%1' not found").arg(name));
        statement.setParam(name, change.old.value(c));
    }
    // A change that reaches no row means the row was changed or removed by someone else.
    if (statement.execSql() == 0)
        throw DatabaseError(QStringLiteral("Update failed"));
    change.applied = true;
}

void Dataset::applyUpdates() {
    // Typed values are posted now, so the edit in progress is written along with the rest.
    checkBrowse();
    std::vector<Change*> pending;
    for (Row& r : m_rows)
        if (r.change && r.change->status != UpdateStatus::Unmodified)
            pending.push_back(r.change.get());
    for (auto& [place, r] : m_deleted)
        pending.push_back(r.change.get());
    // Rows are gathered by position and deletions last, so sorting is what restores the order in
    // which the user made the changes.
    std::sort(pending.begin(), pending.end(),
              [](const Change* a, const Change* b) { return a->sequence < b->sequence; });
    for (Change* change : pending)
        change->applied = false;
    try {
        for (Change* change : pending)
            applyChange(*change);
    } catch (...) {
        // Statements before the failing one did run, but the caller's rollback undoes them, so
        // their marks go too. Statuses stay as they were and the changes can be applied again.
        for (Change* change : pending)
            change->applied = false;
        throw;
    }
}

void Dataset::commitUpdates() {
    for (Row& r : m_rows) {
        if (!r.change)
            continue;
        Change& change = *r.change;
        // Must come before the status is reset below. A new row that was not applied keeps
        // onServer false, so its next post() marks it Inserted and not Modified.
        if (change.status != UpdateStatus::Unmodified && change.applied)
            change.onServer = true;
        change.status = UpdateStatus::Unmodified;
        change.old = change.values;
        change.isNew = false;
        change.applied = false;
    }
    m_deleted.clear();
}

void Dataset::cancelUpdates() {
    cancel();
    // Going backwards keeps the erase from shifting rows not yet visited.
    for (int row = recordCount() - 1; row >= 0; --row) {
        Change* change = m_rows[row].change.get();
        if (!change || change->status == UpdateStatus::Unmodified)
            continue;
        if (change->isNew) {
            m_rows.erase(m_rows.begin() + row);
            continue;
        }
        change->values = change->old;
        change->status = UpdateStatus::Unmodified;
        change->applied = false;
    }
    // Deleted rows go back to their places, the last deleted first.
    for (auto it = m_deleted.rbegin(); it != m_deleted.rend(); ++it) {
        Row& r = it->second;
        r.change->values = r.change->old;
        r.change->status = UpdateStatus::Unmodified;
        r.change->applied = false;
        // Dropping new rows may have left the list shorter than the noted place, so the place is
        // capped at the end.
        const int place = std::min(it->first, recordCount());
        m_rows.insert(m_rows.begin() + place, std::move(r));
    }
    m_deleted.clear();
    if (m_rows.empty())
        setCurrent(-1);
    else
        setCurrent(std::clamp(m_current, 0, recordCount() - 1));
    m_bof = m_eof = m_rows.empty();
    Q_EMIT reset();
}

} // namespace norva
