#include "PreparedStatements.h"

#include "Pipeline.h"

#include <atomic>

namespace norva {
namespace {

constexpr qsizetype kMostStatements = 256;

// Unique in the process: sessions that share a host's connection never reuse each other's names.
QByteArray newName() {
    static std::atomic<unsigned long long> last{0};
    return "norva_" + QByteArray::number(++last);
}

} // namespace

QByteArray PreparedStatements::keyOf(const BoundStatement& statement) {
    // Parameters sent in binary are typed when prepared, so they are part of what is prepared.
    QByteArray key = statement.sql;
    key += '\0';
    for (const bool binary : statement.binary)
        key += binary ? '1' : '0';
    return key;
}

void PreparedStatements::name(BoundStatement& statement) const {
    const auto known = m_names.constFind(keyOf(statement));
    if (known != m_names.constEnd()) {
        statement.name = *known;
        return;
    }
    if (m_names.size() < kMostStatements) {
        statement.name = newName();
        statement.prepare = true;
    }
}

void PreparedStatements::keep(const BoundStatement& statement, bool prepared) {
    if (statement.prepare && prepared)
        m_names.insert(keyOf(statement), statement.name);
}

void PreparedStatements::forget(const BoundStatement& statement) {
    m_names.remove(keyOf(statement));
}

} // namespace norva
