/*
 * Finds the RFID antenna assigned to a workstation and company, copies its reading settings into
 * the caller's reader record and starts the connection to it. CarregaParametrosRFID passes the
 * stored address to ConectaAntenaRFID, which checks it and switches the socket on through
 * AtivaAntenaRFID. Connecting is asynchronous, so the outcome reaches the caller through the
 * socket's signals and not through a return value.
 */
#include "ClientSocket.h"
#include "Rotinas.h"
#include "U_RFID.h"
#include "platform/core/Dialogs.h"
#include "platform/database/Query.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <stdexcept>

namespace {

QString consultaAntena(bool exigeEstoqueAbate) {
    QString sql =
        QStringLiteral("SELECT A.*\n"
                       "  FROM NORVA_PCP.ANTENA_RFID A\n"
                       "  JOIN NORVA_PCP.PARAMETRO_BALANCA PB ON PB.ID_ANTENA_RFID = A.ID_ANTENA_RFID\n");
    // The configuration table is joined only when its condition is added below; with it, the
    // antenna is found only if GERAR_ESTOQUE_ABATE is 'A'.
    if (exigeEstoqueAbate)
        sql += QStringLiteral("  CROSS JOIN NORVA.CONFIG_NORVA CN\n");
    sql += QStringLiteral(" WHERE PB.UTILIZA_RFID = 1\n"
                          "   AND A.TIPO_COMUNICACAO = 'T'\n"
                          "   AND PB.ESTACAO = :p_estacao\n"
                          "   AND PB.CODIGO_EMPRESA = :p_codigo_empresa");
    if (exigeEstoqueAbate)
        sql += QStringLiteral("\n   AND CN.GERAR_ESTOQUE_ABATE = 'A'");
    return sql;
}

// Connecting, or connected: a second connect would only break the first.
bool ativo(const ClientSocket& socket) {
    return socket.state() != QAbstractSocket::UnconnectedState;
}

} // namespace

// True means that an antenna is configured, not that it is connected. Without a station or company
// nothing is changed, while a search that finds no row sets modelo to 0.
bool CarregaParametrosRFID(const QString& nomeEstacao, ClientSocket& socket, const QString& flag,
                           std::uint8_t& modelo, TReaderRFID& reader, double codigoEmpresa) {
    if (nomeEstacao.isEmpty() || codigoEmpresa == 0)
        return false;
    norva::Query q;
    q.setSql(consultaAntena(flag == u"1"));
    q.setParam(QStringLiteral("p_estacao"), nomeEstacao);
    q.setParam(QStringLiteral("p_codigo_empresa"), codigoEmpresa);
    q.open();
    if (q.isEmpty()) {
        modelo = 0;
        return false;
    }
    // Stored model 1 stays 1 and every other value becomes 2, which keeps 0 free for the case of
    // no antenna.
    modelo = q.asInteger(QStringLiteral("MODELO_LEITOR")) == 1 ? 1 : 2;
    reader.antena = std::int16_t(q.asInteger(QStringLiteral("CODIGO_ANTENA")));
    reader.tempoLeitura = std::int32_t(q.asInteger(QStringLiteral("TEMPO_LEITURA")));
    reader.delimitador = q.asString(QStringLiteral("DELIMITADOR_RFID"));
    reader.tamanho_tag = std::int32_t(q.asInteger(QStringLiteral("TAMANHO_TAG")));
    reader.codigo_empresa = codigoEmpresa;
    // Set before connecting, because the error message of ConectaAntenaRFID takes the name from
    // the socket.
    socket.setDescription(q.asString(QStringLiteral("DESCRICAO")).trimmed());
    ConectaAntenaRFID(socket, q.asString(QStringLiteral("IP")), q.value(QStringLiteral("PORTA")));
    return true;
}

void ConectaAntenaRFID(ClientSocket& socket, const QString& host, const QVariant& porta) {
    // A null or non-numeric port converts to 0 and is treated as not configured: the function
    // returns without a message.
    const qlonglong numeroPorta = porta.toLongLong();
    if (host.isEmpty() || numeroPorta == 0 || ativo(socket))
        return;
    try {
        // Checked before the cast to quint16, which would silently turn 70000 into 4464.
        if (numeroPorta < 1 || numeroPorta > 65535)
            throw std::invalid_argument(
                QCoreApplication::translate("AntenaRFID", "A porta %1 não é uma porta TCP.")
                    .arg(numeroPorta)
                    .toStdString());
        socket.setHost(host);
        socket.setPort(quint16(numeroPorta));
        AtivaAntenaRFID(socket, true);
    } catch (const std::exception& e) {
        // Shows what was thrown while starting; a refused or timed-out connection throws nothing
        // and is signalled by the socket later.
        norva::Dialogs::instance().error(QCoreApplication::translate("AntenaRFID", "Atenção!\r\nErro : ") +
                                         QString::fromUtf8(e.what()) + QStringLiteral("\r\n") +
                                         IdentificacaoAntenaRFID(socket.description(), host, numeroPorta));
    }
}

QString IdentificacaoAntenaRFID(const QString& descricao, const QString& host, qlonglong porta) {
    if (descricao.isEmpty())
        return QCoreApplication::translate("AntenaRFID", "Antena RFID %1:%2").arg(host).arg(porta);
    return QCoreApplication::translate("AntenaRFID", "Antena RFID %1 (%2:%3)")
        .arg(descricao, host)
        .arg(porta);
}

// Asking for the state the socket already has does nothing, and a connection still being made
// counts as on, so it can also be switched off.
void AtivaAntenaRFID(ClientSocket& socket, bool ligar) {
    if (ligar && !ativo(socket))
        socket.open();
    else if (!ligar && ativo(socket))
        FechaPorta(&socket);
}

void EnviaIdentificacaoEstacao(ClientSocket& socket) {
    // Joins this machine's address on the connection with the port configured for the antenna, not
    // the local port. The address is known only once the socket is connected.
    const QString identificacao = socket.localAddress().toString() + u':' + QString::number(socket.port());
    socket.write(identificacao.toLatin1());
}
