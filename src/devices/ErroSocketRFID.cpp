/*
 * Turns socket errors into messages for the operator and stops the action that met them.
 * CodigoErroSocket maps Qt's error to a Windows Sockets number, and TrataErroSocket looks that
 * number up in the table of texts, adds the device's name, shows the dialog and throws. The number
 * is the only link between the two, so a code returned by the first needs a row in the table to
 * get a text of its own.
 */
#include "U_RFID.h"
#include "platform/core/Dialogs.h"
#include "platform/core/EventGuard.h"

#include <QCoreApplication>
#include <utility>

namespace {

// The Windows Sockets codes the antenna's socket can report, in the operator's words.
const std::pair<int, const char*> kErrosSocket[] = {
    {10004, QT_TRANSLATE_NOOP("ErroSocketRFID", "A Operação foi cancelada")},
    {10013,
     QT_TRANSLATE_NOOP("ErroSocketRFID",
                       "O endereço solicitado é um endereço de broadcast, mas bandeira não está definido")},
    {10014, QT_TRANSLATE_NOOP("ErroSocketRFID", "Argumento invalido")},
    {10022,
     QT_TRANSLATE_NOOP(
         "ErroSocketRFID",
         "Socket não vinculados ao endereço, ou inválida ao ouvir ou não é invocado antes de aceitar")},
    {10024, QT_TRANSLATE_NOOP("ErroSocketRFID",
                              "Não mais descritores de arquivo disponíveis, aceitar fila está vazia")},
    {10035,
     QT_TRANSLATE_NOOP("ErroSocketRFID", "Socket não-bloqueado e a operação especificada irá bloquear")},
    {10036, QT_TRANSLATE_NOOP("ErroSocketRFID", "A operação de bloqueio Winsock está em andamento")},
    {10037, QT_TRANSLATE_NOOP("ErroSocketRFID",
                              "A operação foi concluída. Nenhuma operação de bloqueio está em progresso")},
    {10038, QT_TRANSLATE_NOOP("ErroSocketRFID", "O Descritor não é um socket")},
    {10039, QT_TRANSLATE_NOOP("ErroSocketRFID", "Endereço de destino requerido")},
    {10040,
     QT_TRANSLATE_NOOP("ErroSocketRFID", "O datagrama é muito grande para caber no buffer e é truncada")},
    {10041, QT_TRANSLATE_NOOP("ErroSocketRFID", "The specified port is the wrong type for this socket")},
    {10042, QT_TRANSLATE_NOOP("ErroSocketRFID", "Opção desconhecida ou não suportada")},
    {10043, QT_TRANSLATE_NOOP("ErroSocketRFID", "A porta especificada não é suportada")},
    {10044,
     QT_TRANSLATE_NOOP("ErroSocketRFID", "O tipo do socket não é suportado nessa familia de endereços")},
    {10045, QT_TRANSLATE_NOOP("ErroSocketRFID", "Socket não é um serviço do tipo orientada")},
    {10047, QT_TRANSLATE_NOOP("ErroSocketRFID", "Familida de endereço não suportada")},
    {10048, QT_TRANSLATE_NOOP("ErroSocketRFID", "Endereço em uso")},
    {10049, QT_TRANSLATE_NOOP("ErroSocketRFID", "Endereço não disponivel na maquina local")},
    {10050, QT_TRANSLATE_NOOP("ErroSocketRFID", "Subsistema de rede falhou")},
    {10051,
     QT_TRANSLATE_NOOP("ErroSocketRFID", "A rede não pode ser alcançado a partir deste host neste momento")},
    {10052, QT_TRANSLATE_NOOP("ErroSocketRFID", "Conexão expirou quando SO_KEEPALIVE está definido")},
    {10053,
     QT_TRANSLATE_NOOP("ErroSocketRFID", "Conexão é abortada devido a uma falha de tempo limite ou outros")},
    {10054, QT_TRANSLATE_NOOP("ErroSocketRFID", "A conexão foi reset pelo ponto remoto")},
    {10055, QT_TRANSLATE_NOOP("ErroSocketRFID", "Sem espaço disponível no buffer")},
    {10056, QT_TRANSLATE_NOOP("ErroSocketRFID", "O soqcket já está conectado")},
    {10057, QT_TRANSLATE_NOOP("ErroSocketRFID", "O socket não está conectado")},
    {10058, QT_TRANSLATE_NOOP("ErroSocketRFID", "Socket desconectado")},
    {10060, QT_TRANSLATE_NOOP("ErroSocketRFID", "A tentativa de conexão expirou")},
    {10061, QT_TRANSLATE_NOOP("ErroSocketRFID", "Conexão é vigorosamente rejeitada")},
    {10201, QT_TRANSLATE_NOOP("ErroSocketRFID", "Socket já criado para este objeto")},
    {10202, QT_TRANSLATE_NOOP("ErroSocketRFID", "Socket não criado para este objeto")},
    {11001, QT_TRANSLATE_NOOP("ErroSocketRFID", "Autorização de resposta : Host não encontrado")},
    {11003, QT_TRANSLATE_NOOP("ErroSocketRFID", "Erro não recuperado")},
    {11004, QT_TRANSLATE_NOOP("ErroSocketRFID", "Nome válido, nenhum registro de dados do tipo solicitado")},
};

} // namespace

// Several Qt errors cover more than one system error, so the number is the nearest match and not
// the code the system reported.
int CodigoErroSocket(QAbstractSocket::SocketError erro) {
    switch (erro) {
    // For example, a refused connection gives 10061, which the table words as "Conexão é
    // vigorosamente rejeitada".
    case QAbstractSocket::ConnectionRefusedError:
        return 10061; // WSAECONNREFUSED
    case QAbstractSocket::RemoteHostClosedError:
        // Uses the plain "Socket desconectado" text; the table's 10054, a reset by the remote end,
        // is not produced by this function.
        return 10058; // the antenna ended the connection: WSAESHUTDOWN
    case QAbstractSocket::HostNotFoundError:
        return 11001; // WSAHOST_NOT_FOUND
    case QAbstractSocket::SocketAccessError:
        return 10013; // WSAEACCES
    // The table's text for this number speaks of file descriptors, which fits because each socket
    // takes one.
    case QAbstractSocket::SocketResourceError:
        return 10024; // WSAEMFILE: no socket descriptor left
    case QAbstractSocket::SocketTimeoutError:
        return 10060; // WSAETIMEDOUT
    case QAbstractSocket::DatagramTooLargeError:
        return 10040; // WSAEMSGSIZE
    case QAbstractSocket::NetworkError:
        return 10051; // WSAENETUNREACH: Qt's error for an unreachable network or host
    case QAbstractSocket::AddressInUseError:
        return 10048; // WSAEADDRINUSE
    case QAbstractSocket::SocketAddressNotAvailableError:
        return 10049; // WSAEADDRNOTAVAIL
    case QAbstractSocket::UnsupportedSocketOperationError:
        return 10047; // WSAEAFNOSUPPORT: Qt's error for a protocol family the system lacks
    case QAbstractSocket::UnfinishedSocketOperationError:
        return 10036; // WSAEINPROGRESS
    case QAbstractSocket::TemporaryError:
        return 10035; // WSAEWOULDBLOCK
    // The operator then reads that the socket is not connected, whatever operation was attempted.
    case QAbstractSocket::OperationError:
        return 10057; // WSAENOTCONN: an operation the socket's state does not allow
    default:
        // Zero has no row in the table, so TrataErroSocket shows its general text for it.
        return 0; // proxy, TLS and unknown errors have no Windows Sockets code
    }
}

// Never returns normally: it ends by throwing norva::Abort, so statements after a call do not run
// and cleanup belongs before the call or in destructors. An empty dispositivo leaves the device
// line out.
void TrataErroSocket(int codigo, const QString& dispositivo) {
    // Stays in place when no row matches, so an unknown code still produces a readable message.
    QString texto = QCoreApplication::translate("ErroSocketRFID", "Erro não catalogado.");
    // The loop has no break; each number appears once in the table, so at most one row replaces
    // the text.
    for (const auto& [numero, mensagem] : kErrosSocket) {
        // QT_TRANSLATE_NOOP only marks the table's texts for translation, so the lookup happens
        // here at run time. The context has to be the same "ErroSocketRFID" as in the table, or
        // the translation is not found.
        if (numero == codigo)
            texto = QCoreApplication::translate("ErroSocketRFID", mensagem);
    }
    // With a device name the dialog has three lines: the heading, the error text and the device.
    if (!dispositivo.isEmpty())
        texto += u'\n' + dispositivo;
    norva::Dialogs::instance().error(QCoreApplication::translate("ErroSocketRFID", "Atenção!\n") + texto);
    // Thrown after the dialog call, so the operator is told the reason before the running action
    // is abandoned.
    throw norva::Abort();
}
