#pragma once

#include <QByteArray>
#include <QHash>

namespace norva {

struct BoundStatement;

// The statements a session has prepared on the server, by their text: one that runs again is not
// parsed again, and planned again only where the server judges a plan for its values worth it.
// Bounded, since a text built anew each time would only fill it; past the bound a new text runs
// unprepared.
class PreparedStatements {
public:
    // Names `statement` after its prepared statement, and asks for it to be prepared when it is new.
    void name(BoundStatement& statement) const;
    // After `statement` went to the server: keeps what it prepared there.
    void keep(const BoundStatement& statement, bool prepared);
    // The server no longer has `statement` as it was prepared (deallocated, or a table it reads
    // changed its columns): the next run prepares it anew.
    void forget(const BoundStatement& statement);
    // A new session has none of them.
    void clear() { m_names.clear(); }

private:
    static QByteArray keyOf(const BoundStatement& statement);
    QHash<QByteArray, QByteArray> m_names;
};

} // namespace norva
