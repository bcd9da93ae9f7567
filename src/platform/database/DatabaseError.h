#pragma once

#include <QString>
#include <stdexcept>

namespace norva {

// The state of a lost connection, and of a commit whose outcome the loss hid (transaction resolution
// unknown).
inline constexpr char16_t kConnectionLostState[] = u"08006";
inline constexpr char16_t kCommitInDoubtState[] = u"08007";

// A statement or connection failure. `message()` is the server's own text, which the error form
// hands to the server for translation; `sqlState()` is kept for callers that branch on the kind.
class DatabaseError : public std::runtime_error {
public:
    explicit DatabaseError(const QString& message, const QString& sqlState = {}, const QString& detail = {})
        : std::runtime_error(message.toStdString()), m_message(message), m_sqlState(sqlState),
          m_detail(detail) {}

    const QString& message() const { return m_message; }
    const QString& sqlState() const { return m_sqlState; }
    const QString& detail() const { return m_detail; }
    // The connection went while a commit was on its way: the server may have committed it or not.
    bool commitInDoubt() const { return m_sqlState == kCommitInDoubtState; }

private:
    QString m_message;
    QString m_sqlState;
    QString m_detail;
};

} // namespace norva
