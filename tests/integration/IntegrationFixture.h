#pragma once

#include "EndpointProcess.h"
#include "SessionFixture.h"

#include <QTemporaryDir>
#include <memory>

namespace norva::test {

// A session whose parameters name the test database (so the integration module can open its own
// connection), installation settings of its own, the endpoint simulator, and one configured API
// "BrivantaWebhooks" pointing at it with the resource "RecebimentoProdutos".
class IntegrationFixture : public SessionFixture {
protected:
    static inline const QString kDatabasePassword = QStringLiteral("senha-do-banco-K7q2");
    static inline const QString kApiUser = QStringLiteral("integrador");
    static inline const QString kApiPassword = QStringLiteral("senha-da-api-W3x9");
    static constexpr int kApiId = 101;

    void SetUp() override;
    void TearDown() override;

    // Installation settings with these time limits, as numbers or as written in the file.
    void setTimeouts(int connectSeconds, int totalSeconds);
    void setTimeouts(const QString& connectTimeout, const QString& totalTimeout);
    // The API's URL (SQL null when empty).
    void setUrl(const QString& url);
    // A resource of the API; returns its id.
    int createResource(const QString& name, const QString& procedure);
    // A log row as "situacao|resolve_integracao|id_resolve_integracao|identificador|chave".
    static inline const QString kLogLine =
        QStringLiteral("situacao || '|' || resolve_integracao || '|' || "
                       "coalesce(id_resolve_integracao::text, '-') || '|' || "
                       "identificador || '|' || chave");
    // Every log row as kLogLine writes it, in id order.
    QStringList logLines() const;
    // An expression over the log rows, as text per row in id order ("<null>" for null).
    QStringList logColumn(const QString& expression) const;
    // The expression on the newest log row; "<no rows>" when there is none.
    QString newestLogValue(const QString& expression) const;
    // Every column of every log row and resource, as text.
    QString wholeLog() const;
    // A port on 127.0.0.1 on which nothing listens.
    static quint16 closedPort();
    // Text literal for SQL written by the test itself.
    static QString literal(const QString& text);

    std::unique_ptr<EndpointProcess> endpoint;

private:
    QTemporaryDir m_folder;
};

} // namespace norva::test
