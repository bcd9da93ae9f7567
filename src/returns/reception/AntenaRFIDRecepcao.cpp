#include "AntenaRFIDRecepcao.h"

#include "ContextoRecepcao.h"
#include "platform/core/EventGuard.h"
#include "platform/database/Query.h"

#include <stdexcept>
#include <utility>

namespace {

// A try that has not connected within this many one-second ticks is given up and made again.
constexpr int kEsperasPorTentativa = 3;

} // namespace

AntenaRFIDRecepcao::AntenaRFIDRecepcao(QObject* parent) : QObject(parent) {
    m_reconexao.setInterval(1000);
    norva::connectGuarded(&m_reconexao, &QTimer::timeout, this, [this] { tentaReconectar(); });
    norva::connectGuarded(&socket, &QTcpSocket::readyRead, this, [this] { RecebeTexto(socket.readAll()); });
    norva::connectGuarded(&socket, &QTcpSocket::connected, this, [this] { conectou(); });
    norva::connectGuarded(&socket, &QTcpSocket::disconnected, this, [this] {
        if (m_ligada && !m_reconexao.isActive()) {
            m_tentativas = 0;
            informa(textoPerda());
            m_reconexao.start();
        }
    });
    norva::connectGuarded(&socket, &QAbstractSocket::errorOccurred, this,
                          [this](QAbstractSocket::SocketError erro) { perdeu(erro); });
}

AntenaRFIDRecepcao::~AntenaRFIDRecepcao() {
    // The socket, destroyed after the timer, says it disconnected: nothing of this one hears it.
    socket.disconnect(this);
}

void AntenaRFIDRecepcao::Abre(const ContextoRecepcao& contexto) {
    m_codigoEmpresa = contexto.codigoEmpresa;
    produto_utiliza_rfid = false; // a failing load leaves neither flag set
    terminal_utiliza_rfid = CarregaParametrosRFID(contexto.nomeTerminal, socket, QStringLiteral("0"),
                                                  modeloLeitor, reader, contexto.codigoEmpresa);
    produto_utiliza_rfid = contexto.produtoPorRfid;
    // An antenna without address or port is never connected, so never tried again either.
    m_ligada = terminal_utiliza_rfid && socket.state() != QAbstractSocket::UnconnectedState;
}

void AntenaRFIDRecepcao::Fecha() {
    m_ligada = false;
    m_reconexao.stop();
    if (terminal_utiliza_rfid)
        AtivaAntenaRFID(socket, false);
}

void AntenaRFIDRecepcao::conectou() {
    m_fluxo.reinicia();
    if (m_reconexao.isActive()) {
        m_reconexao.stop();
        informa(tr("Antena RFID %1:%2 conectada novamente.").arg(socket.host()).arg(socket.port()));
    }
    m_avisouPerda = false;
    EnviaIdentificacaoEstacao(socket);
}

void AntenaRFIDRecepcao::perdeu(QAbstractSocket::SocketError erro) {
    if (m_ligada && socket.state() == QAbstractSocket::UnconnectedState && !m_reconexao.isActive()) {
        m_tentativas = 0;
        informa(textoPerda());
        m_reconexao.start();
    }
    // The retries fail the same way until the antenna is back: their errors go to the status only.
    if (std::exchange(m_avisouPerda, true))
        throw norva::Abort();
    TrataErroSocket(CodigoErroSocket(erro),
                    IdentificacaoAntenaRFID(socket.description(), socket.host(), socket.port()));
}

void AntenaRFIDRecepcao::tentaReconectar() {
    if (socket.state() == QAbstractSocket::UnconnectedState) {
        ++m_tentativas;
        m_esperasConexao = 0;
        informa(textoPerda() + tr(" Reconectando (tentativa %1)...").arg(m_tentativas));
        socket.open();
    } else if (socket.state() != QAbstractSocket::ConnectedState &&
               ++m_esperasConexao >= kEsperasPorTentativa) {
        socket.abort();
    }
}

QString AntenaRFIDRecepcao::textoPerda() const {
    return tr("Conexão com a antena RFID %1:%2 perdida.").arg(socket.host()).arg(socket.port());
}

void AntenaRFIDRecepcao::informa(const QString& texto) {
    if (situacao)
        situacao(texto);
}

void AntenaRFIDRecepcao::RecebeTexto(const QByteArray& bytes) {
    for (const QString& tag : m_fluxo.recebe(bytes, reader))
        if (tag.size() >= 2 && tag.size() <= 128 && tag != UltimaTag)
            UltimaTag = tag;
}

void AntenaRFIDRecepcao::AssociaTagItem(double idItemLoteDevolucao) {
    norva::Query lote;
    lote.setSql(QStringLiteral("SELECT LE.ID_LOTE_ENTRADA FROM NORVA_PCP.LOTE_ENTRADA LE "
                               "WHERE LE.ID_ITEM_LOTE_DEVOLUCAO = :ID_ITEM_LOTE_DEVOLUCAO"));
    lote.setParam(QStringLiteral("ID_ITEM_LOTE_DEVOLUCAO"), idItemLoteDevolucao);
    lote.open();
    if (lote.isEmpty())
        return;
    // Until a dropped antenna is back, no tag it read counts.
    if (!socket.active() || UltimaTag.isEmpty() || UltimaTag == u"0")
        throw std::runtime_error(
            "ATENÇÃO!  Não foi possível fazer a leitura da Tag. Verifique se a carretilha "
            "está próximo ao leitor  ou se a Tag não está danificada!");
    VerificaTagLivre(UltimaTag);
    // Another station may have bound the tag since the check: then nothing was bound here.
    if (!VinculaTagRFID(UltimaTag, m_codigoEmpresa, 0, lote.asFloat(QStringLiteral("ID_LOTE_ENTRADA")), 0, 0))
        throw std::runtime_error(TagJaAlocada().toStdString());
    UltimaTag.clear();
    if (SinalizaSucesso)
        SinalizaSucesso();
}

void AntenaRFIDRecepcao::LiberaTagItem(double idItemLoteDevolucao) {
    norva::Query q;
    q.setSql(QStringLiteral(
        "UPDATE NORVA_PCP.TAG_RFID SET ID_LOTE_ENTRADA = NULL\n"
        " WHERE ID_LOTE_ENTRADA IN (SELECT LE.ID_LOTE_ENTRADA FROM NORVA_PCP.LOTE_ENTRADA LE\n"
        "                            WHERE LE.ID_ITEM_LOTE_DEVOLUCAO = :ID_ITEM_LOTE_DEVOLUCAO)"));
    q.setParam(QStringLiteral("ID_ITEM_LOTE_DEVOLUCAO"), idItemLoteDevolucao);
    q.execSql();
}
