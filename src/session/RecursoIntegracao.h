#pragma once

#include <QString>
#include <optional>

// A resource of an integration API: what the plant calls it and the server procedure behind it.
struct RecursoIntegracao {
    double id = 0;
    QString nome;
    QString procedimento;
};

// How a resource is looked for: by its name or by its stored procedure.
enum class ChaveRecursoIntegracao { Nome, Procedimento };

// The one statement for an enabled integration resource: a resource of an API that has a URL and whose
// name contains `nomeApi`, found by `chave` equal to `valor` (all without case); the first by id when
// several match. Runs on the named database (blank: the shared session).
std::optional<RecursoIntegracao> BuscaRecursoIntegracaoHabilitado(const QString& nomeApi,
                                                                  ChaveRecursoIntegracao chave,
                                                                  const QString& valor,
                                                                  const QString& databaseName = {});
