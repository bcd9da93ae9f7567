#pragma once

#include "EndpointProcess.h"
#include "SessionFixture.h"

#include <QTemporaryDir>
#include <memory>

namespace norva::test {

// A session whose parameters name the test database (so the integration module can open its own
// connection), installation settings of its own, the endpoint simulator, and one configured API
// "BrivantaWebhooks" pointing at it with the resource "RecebimentoProdutos".
class IntegracaoFixture : public SessionFixture {
protected:
    static inline const QString kSenhaBanco = QStringLiteral("senha-do-banco-K7q2");
    static inline const QString kUsuarioApi = QStringLiteral("integrador");
    static inline const QString kSenhaApi = QStringLiteral("senha-da-api-W3x9");
    static constexpr int kIdApi = 101;

    void SetUp() override;
    void TearDown() override;

    // Installation settings with these time limits, as numbers or as written in the file.
    void defineTempos(int conexaoSegundos, int totalSegundos);
    void defineTempos(const QString& conexao, const QString& total);
    // The API's URL (SQL null when empty).
    void defineUrl(const QString& url);
    // A resource of the API; returns its id.
    int criaRecurso(const QString& nome, const QString& servico);
    // A log row as "situacao|resolve_integracao|id_resolve_integracao|identificador|chave".
    static inline const QString kLinhaDoLog =
        QStringLiteral("situacao || '|' || resolve_integracao || '|' || "
                       "coalesce(id_resolve_integracao::text, '-') || '|' || "
                       "identificador || '|' || chave");
    // Every log row as kLinhaDoLog writes it, in id order.
    QStringList linhasDoLog() const;
    // An expression over the log rows, as text per row in id order ("<null>" for null).
    QStringList colunaDoLog(const QString& expressao) const;
    // The expression on the newest log row; "<sem linhas>" when there is none.
    QString ultimaDoLog(const QString& expressao) const;
    // Every column of every log row and resource, as text.
    QString logInteiro() const;
    // A port on 127.0.0.1 on which nothing listens.
    static quint16 portaFechada();
    // Text literal for SQL written by the test itself.
    static QString literal(const QString& texto);

    std::unique_ptr<EndpointProcess> endpoint;

private:
    QTemporaryDir m_pasta;
};

} // namespace norva::test
