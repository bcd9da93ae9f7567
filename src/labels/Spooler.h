#pragma once

#include <QByteArray>
#include <QString>
#include <cups/http.h>

// The print spooler (CUPS): its destinations and RAW jobs. The server is the one the workstation's
// CUPS client is set up for (CUPS_SERVER, client.conf).
namespace Spooler {

// The name of the label jobs in the spooler's queue.
inline const QString kNomeDocumento = QStringLiteral("Spooler Document Name");
// Status of a job for a destination the spooler does not know.
inline constexpr int kDestinoNaoEncontrado = 0x0406;

// A connection to the spooler on which every exchange gives up after a few seconds; no connection
// (null) when the spooler cannot be reached.
class ConexaoSpooler {
public:
    ConexaoSpooler();
    ~ConexaoSpooler();
    ConexaoSpooler(const ConexaoSpooler&) = delete;
    ConexaoSpooler& operator=(const ConexaoSpooler&) = delete;

    http_t* http() const { return m_http; }

private:
    http_t* m_http;
};

// Name of the default destination; empty when there is none (or no spooler answers).
QString destinoPadrao();
// The first destination, in the spooler's order, whose upper-cased name contains the upper-cased
// text; empty when none does.
QString primeiroDestinoContendo(const QString& texto);
bool destinoExiste(const QString& nome);

// One RAW job on a destination, built in the three stages the operator's messages tell apart.
class TrabalhoRaw {
public:
    explicit TrabalhoRaw(const QString& destino);
    ~TrabalhoRaw(); // a job that was not finished is cancelled
    TrabalhoRaw(const TrabalhoRaw&) = delete;
    TrabalhoRaw& operator=(const TrabalhoRaw&) = delete;

    bool inicia(const QString& nomeDocumento); // adds the job and opens its document
    bool escreve(const QByteArray& dados);
    bool conclui(); // hands the document to the scheduler

    // The spooler's status code of the last failure.
    int erro() const { return m_erro; }

private:
    bool falhou();

    ConexaoSpooler m_conexao;
    QByteArray m_destino;
    int m_job = 0;
    bool m_concluido = false;
    int m_erro = 0;
};

} // namespace Spooler
