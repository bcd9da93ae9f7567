#pragma once

#include <QString>
#include <stdexcept>

namespace norva {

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

private:
    QString m_message;
    QString m_sqlState;
    QString m_detail;
};

} // namespace norva
