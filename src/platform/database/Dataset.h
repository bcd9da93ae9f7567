#pragma once

#include "Database.h"
#include "Query.h"
#include "Result.h"

#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>
#include <vector>

namespace norva {

// The statements that write a dataset's cached changes back: `:NAME` takes the row's current value
// of field NAME, `:OLD_NAME` the value it had when it was read (or last committed).
// A blank statement leaves that kind of change unwritten.
struct UpdateSql {
    QStringList insertSql;
    QStringList modifySql;
    QStringList deleteSql;
};

// The rows of a statement held on the client with a cursor and cached updates: rows are edited,
// inserted and deleted in memory; `applyUpdates` writes the pending changes through the update
// statements (inside the caller's transaction), `commitUpdates` then forgets them and
// `cancelUpdates` undoes them in memory. Fields are found by name without case.
//
// Rows read from the server stay in the server's result and are converted only when a value is
// asked for; only changed and new rows hold values of their own.
class Dataset : public QObject {
    Q_OBJECT
public:
    enum class State { Inactive, Browse, Edit, Insert };
    enum class UpdateStatus { Unmodified, Modified, Inserted, Deleted };

    explicit Dataset(Database& db, QObject* parent = nullptr);
    // The session registered under `databaseName` (Data_Base by default).
    explicit Dataset(const QString& databaseName = kDataBase, QObject* parent = nullptr);
    ~Dataset() override;

    Database& database() const { return m_query.database(); }

    // The statement, as lines; its parameters keep their values across close and open.
    QStringList& sql() { return m_query.sql(); }
    const QStringList& sql() const { return m_query.sql(); }
    void setSql(const QString& text) { m_query.setSql(text); }
    QString text() const { return m_query.text(); }
    void setParam(const QString& name, const QVariant& value) { m_query.setParam(name, value); }
    QVariant param(const QString& name) const { return m_query.param(name); }
    QStringList paramNames() const { return m_query.paramNames(); }

    UpdateSql& updateObject() { return m_update; }

    // Opening forgets every row and pending change; `refresh` reopens and keeps the cursor's place.
    void open();
    void close();
    void refresh();
    bool isOpen() const { return m_state != State::Inactive; }
    State state() const { return m_state; }
    bool isEditing() const { return m_state == State::Edit || m_state == State::Insert; }

    // Cursor. Moving first posts a row being edited, as the grid does when the user leaves it.
    int recordCount() const { return int(m_rows.size()); }
    bool isEmpty() const { return m_rows.empty(); }
    int recNo() const { return m_current; } // 0-based; -1 when empty
    bool eof() const { return m_eof; }
    bool bof() const { return m_bof; }
    void first();
    void last();
    void next();
    void prior();
    void moveTo(int row);
    // Moves to the first row whose fields equal the values (texts compared without case when
    // `caseInsensitive`); false, and the cursor stays, when none does.
    bool locate(const QStringList& fields, const QVariantList& values, bool caseInsensitive = false);

    // Fields.
    int fieldCount() const { return m_result.columnCount(); }
    QStringList fieldNames() const;
    QString fieldName(int field) const { return m_result.columnName(field); }
    // The name as the server spells it, for writing it back into SQL.
    QString serverFieldName(int field) const { return m_result.serverColumnName(field); }
    int fieldIndex(const QString& name) const { return m_result.columnIndex(name); } // -1 when absent
    bool hasField(const QString& name) const { return fieldIndex(name) >= 0; }
    QMetaType fieldType(int field) const { return m_result.columnMetaType(field); }
    QMetaType fieldType(const QString& name) const { return fieldType(field(name)); }
    // Display formats of number fields, as the plant writes them (",0.000", "###0.000").
    void setDisplayFormat(const QString& name, const QString& format);
    QString displayFormat(int field) const { return m_formats.value(field); }

    // Values of the current row (the edit buffer while editing).
    QVariant value(const QString& name) const { return value(field(name)); }
    QVariant value(int field) const;
    bool isNull(const QString& name) const { return value(name).isNull(); }
    QString asString(const QString& name) const;
    double asFloat(const QString& name) const { return value(name).toDouble(); }
    qlonglong asInteger(const QString& name) const;
    QDateTime asDateTime(const QString& name) const;
    // The value as read from the server or last committed.
    QVariant oldValue(const QString& name) const;
    // Only while editing or inserting.
    void setValue(const QString& name, const QVariant& value);
    void setValue(int field, const QVariant& value);

    // Any row, without moving the cursor (what a grid paints).
    QVariant valueAt(int row, int field) const;
    QString displayText(int row, int field) const;

    // Editing.
    void insert(); // a new row before the current one
    void append(); // a new row at the end
    void edit();   // on an empty dataset it inserts
    void post();
    void cancel();
    void deleteRecord();
    UpdateStatus updateStatus() const;
    // Puts the rows of `fetched` (the dataset's columns, found by name, as a write's RETURNING gives
    // them) before row `row`, as rows read from the server with nothing pending, and moves to the
    // first of them: a row the server just wrote joins the dataset without reading it again.
    void insertFetched(int row, const Result& fetched);

    // Cached updates.
    bool updatesPending() const;
    // Writes every pending change, in the order they were made, on the dataset's session.
    // The caller owns the transaction; on failure nothing is marked as written.
    void applyUpdates();
    // Forgets the pending changes: rows written by the last apply now exist on the server, and the
    // current values become the old ones. A new row that was not written stays new: a later apply
    // still inserts it.
    void commitUpdates();
    // Undoes every pending change in memory.
    void cancelUpdates();

    // Events the screens hook; a handler that throws stops the step (before-events stop the change).
    std::function<void(Dataset&)> onNewRecord;
    std::function<void(Dataset&)> beforePost;
    std::function<void(Dataset&)> afterPost;
    std::function<void(Dataset&)> beforeDelete;
    std::function<void(Dataset&)> afterDelete;
    std::function<void(Dataset&)> afterScroll;
    std::function<void(Dataset&)> afterOpen;

Q_SIGNALS:
    // For grids and bound controls.
    void reset();                 // opened, closed or reordered
    void rowChanged(int row);     // values of a row changed
    void rowInserted(int row);    // a row appeared at `row`
    void rowRemoved(int row);     // the row at `row` went away
    void currentChanged(int row); // the cursor moved
    void stateChanged(Dataset::State state);
    // Bound controls hand their pending text to their fields (a post is about to read them).
    void updateRecord();

private:
    struct Change;
    struct Row {
        int source = -1; // row of the server's result; -1 for a row made here
        std::unique_ptr<Change> change;
    };

    int field(const QString& name) const;
    const QVariantList* valuesOf(const Row& row) const;
    QVariantList fetchedValues(int source) const;
    QVariantList currentValues(const Row& row) const;
    Change& changeOf(Row& row);
    void setState(State state);
    void setCurrent(int row);
    void scrolled();
    // Ends an edit before the cursor moves: posts typed values, otherwise cancels. Returns the
    // place of a new row that went away, -1 when none did.
    int checkBrowse();
    void insertAt(int row);
    void applyChange(Change& change);

    Query m_query;
    UpdateSql m_update;
    Result m_result;
    std::vector<Row> m_rows;
    std::vector<std::pair<int, Row>> m_deleted; // rows deleted since the last commit, with their place
    QHash<int, QString> m_formats;
    State m_state = State::Inactive;
    int m_current = -1;
    bool m_eof = true;
    bool m_bof = true;
    QVariantList m_buffer;   // values of the row being edited or inserted
    bool m_modified = false; // a value was set since the edit began
    quint64 m_changeSequence = 0;
};

} // namespace norva
