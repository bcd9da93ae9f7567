#include "AntenaRFIDRecepcao.h"

#include "ContextoRecepcao.h"
#include "platform/core/EventGuard.h"
#include "platform/database/Query.h"

#include <stdexcept>

AntenaRFIDRecepcao::AntenaRFIDRecepcao(QObject* parent) : QObject(parent) {
    norva::connectGuarded(&socket, &QTcpSocket::readyRead, this,
                          [this] { RecebeTexto(QString::fromLatin1(socket.readAll())); });
    norva::connectGuarded(&socket, &QTcpSocket::connected, this,
                          [this] { EnviaIdentificacaoEstacao(socket); });
    norva::connectGuarded(&socket, &QAbstractSocket::errorOccurred, this,
                          [](QAbstractSocket::SocketError erro) { TrataErroSocket(CodigoErroSocket(erro)); });
}

void AntenaRFIDRecepcao::Abre(const ContextoRecepcao& contexto) {
    m_codigoEmpresa = contexto.codigoEmpresa;
    produto_utiliza_rfid = false; // a failing load leaves neither flag set
    terminal_utiliza_rfid = CarregaParametrosRFID(contexto.nomeTerminal, socket, QStringLiteral("0"),
                                                  modeloLeitor, reader, contexto.codigoEmpresa);
    produto_utiliza_rfid = contexto.produtoPorRfid;
}

void AntenaRFIDRecepcao::Fecha() {
    if (terminal_utiliza_rfid)
        AtivaAntenaRFID(socket, false);
}

void AntenaRFIDRecepcao::RecebeTexto(const QString& texto) {
    const QString tag = RetornaTagRFID(texto, reader);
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
    if (UltimaTag.isEmpty() || UltimaTag == u"0")
        throw std::runtime_error(
            "ATENÇÃO!  Não foi possível fazer a leitura da Tag. Verifique se a carretilha "
            "está próximo ao leitor  ou se a Tag não está danificada!");
    VerificaTagLivre(UltimaTag);
    VinculaTagRFID(UltimaTag, m_codigoEmpresa, 0, lote.asFloat(QStringLiteral("ID_LOTE_ENTRADA")), 0, 0);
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
