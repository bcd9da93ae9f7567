/*
 * Looks up print destinations and sends RAW jobs through CUPS, with a time limit on the
 * connections. Each lookup opens its own connection and reads the list afresh, so nothing is
 * cached between calls. A TrabalhoRaw keeps one connection for its whole life, and its stages must
 * run in the order inicia, escreve, conclui.
 */
#include "Spooler.h"

#include <QStringList>
#include <cups/cups.h>

namespace Spooler {

namespace {

// Every exchange with the spooler gives up after this: one that does not answer must not hold the
// label generator (and the printer lock).
constexpr int kEsperaMs = 5000;

// A time-out callback without one: the waiting exchange fails.
int desiste(http_t*, void*) {
    // Zero tells CUPS to give up; any other value would make it go on waiting.
    return 0;
}

} // namespace

ConexaoSpooler::ConexaoSpooler()
    : m_http(httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, kEsperaMs,
                          nullptr)) {
    // httpConnect2 takes milliseconds but httpSetTimeout takes seconds, so 5000 becomes 5.0.
    if (m_http)
        httpSetTimeout(m_http, kEsperaMs / 1000.0, desiste, nullptr);
}

ConexaoSpooler::~ConexaoSpooler() {
    if (m_http)
        httpClose(m_http);
}

namespace {

// The spooler's destinations (printer instances left out), in its own order, and the default one.
struct Destinos {
    QStringList nomes;
    QString padrao;
};

Destinos leDestinos() {
    ConexaoSpooler conexao;
    if (!conexao.http())
        return {};
    cups_dest_t* lista = nullptr;
    const int total = cupsGetDests2(conexao.http(), &lista);
    Destinos destinos;
    for (int i = 0; i < total; ++i) {
        if (lista[i].instance)
            continue;
        destinos.nomes.append(QString::fromUtf8(lista[i].name));
        if (lista[i].is_default)
            destinos.padrao = destinos.nomes.last();
    }
    // The names were copied into QStrings above, so the list can go; CUPS needs the same count it
    // returned.
    cupsFreeDests(total, lista);
    return destinos;
}

} // namespace

QString destinoPadrao() {
    return leDestinos().padrao;
}

// An empty text is contained in every name and so gives the first destination.
QString primeiroDestinoContendo(const QString& texto) {
    const QString procurado = texto.toUpper();
    for (const QString& nome : leDestinos().nomes)
        if (nome.toUpper().contains(procurado))
            return nome;
    return {};
}

// Unlike the search above, this wants the whole name with the same case.
bool destinoExiste(const QString& nome) {
    return leDestinos().nomes.contains(nome);
}

TrabalhoRaw::TrabalhoRaw(const QString& destino) : m_destino(destino.toUtf8()) {}

TrabalhoRaw::~TrabalhoRaw() {
    // The connection member is destroyed only after this body, so it can still carry the
    // cancellation.
    if (m_job > 0 && !m_concluido && m_conexao.http())
        cupsCancelJob2(m_conexao.http(), m_destino.constData(), m_job, 0);
}

// Call it right after the failing step, since CUPS keeps only its last status. It returns false so
// that a stage can fail in one statement.
bool TrabalhoRaw::falhou() {
    m_erro = int(cupsLastError());
    return false;
}

bool TrabalhoRaw::inicia(const QString& nomeDocumento) {
    if (!m_conexao.http())
        return falhou();
    const QByteArray nome = nomeDocumento.toUtf8();
    m_job = cupsCreateJob(m_conexao.http(), m_destino.constData(), nome.constData(), 0, nullptr);
    if (m_job <= 0)
        return falhou();
    // The final 1 marks this as the job's last document. "Continue" means the server is ready for
    // the data.
    if (cupsStartDocument(m_conexao.http(), m_destino.constData(), m_job, nome.constData(), CUPS_FORMAT_RAW,
                          1) != HTTP_STATUS_CONTINUE)
        return falhou();
    return true;
}

bool TrabalhoRaw::escreve(const QByteArray& dados) {
    if (!m_conexao.http() || cupsWriteRequestData(m_conexao.http(), dados.constData(),
                                                  size_t(dados.size())) != HTTP_STATUS_CONTINUE)
        return falhou();
    return true;
}

bool TrabalhoRaw::conclui() {
    if (!m_conexao.http() || cupsFinishDocument(m_conexao.http(), m_destino.constData()) != IPP_STATUS_OK)
        return falhou();
    // Set only after the server accepted the document; until then the destructor cancels the job.
    m_concluido = true;
    return true;
}

} // namespace Spooler
