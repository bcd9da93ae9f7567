#include "U_RFID.h"
#include "platform/core/Dialogs.h"
#include "platform/core/EventGuard.h"

#include <utility>

namespace {

// The Windows Sockets codes the antenna's socket can report, in the operator's words.
const std::pair<int, const char*> kErrosSocket[] = {
    {10004, "A Operação foi cancelada"},
    {10013, "O endereço solicitado é um endereço de broadcast, mas bandeira não está definido"},
    {10014, "Argumento invalido"},
    {10022, "Socket não vinculados ao endereço, ou inválida ao ouvir ou não é invocado antes de aceitar"},
    {10024, "Não mais descritores de arquivo disponíveis, aceitar fila está vazia"},
    {10035, "Socket não-bloqueado e a operação especificada irá bloquear"},
    {10036, "A operação de bloqueio Winsock está em andamento"},
    {10037, "A operação foi concluída. Nenhuma operação de bloqueio está em progresso"},
    {10038, "O Descritor não é um socket"},
    {10039, "Endereço de destino requerido"},
    {10040, "O datagrama é muito grande para caber no buffer e é truncada"},
    {10041, "The specified port is the wrong type for this socket"},
    {10042, "Opção desconhecida ou não suportada"},
    {10043, "A porta especificada não é suportada"},
    {10044, "O tipo do socket não é suportado nessa familia de endereços"},
    {10045, "Socket não é um serviço do tipo orientada"},
    {10047, "Familida de endereço não suportada"},
    {10048, "Endereço em uso"},
    {10049, "Endereço não disponivel na maquina local"},
    {10050, "Subsistema de rede falhou"},
    {10051, "A rede não pode ser alcançado a partir deste host neste momento"},
    {10052, "Conexão expirou quando SO_KEEPALIVE está definido"},
    {10053, "Conexão é abortada devido a uma falha de tempo limite ou outros"},
    {10054, "A conexão foi reset pelo ponto remoto"},
    {10055, "Sem espaço disponível no buffer"},
    {10056, "O soqcket já está conectado"},
    {10057, "O socket não está conectado"},
    {10058, "Socket desconectado"},
    {10060, "A tentativa de conexão expirou"},
    {10061, "Conexão é vigorosamente rejeitada"},
    {10201, "Socket já criado para este objeto"},
    {10202, "Socket não criado para este objeto"},
    {11001, "Autorização de resposta : Host não encontrado"},
    {11003, "Erro não recuperado"},
    {11004, "Nome válido, nenhum registro de dados do tipo solicitado"},
};

} // namespace

int CodigoErroSocket(QAbstractSocket::SocketError erro) {
    switch (erro) {
    case QAbstractSocket::ConnectionRefusedError:
        return 10061; // WSAECONNREFUSED
    case QAbstractSocket::RemoteHostClosedError:
        return 10058; // the antenna ended the connection: WSAESHUTDOWN
    case QAbstractSocket::HostNotFoundError:
        return 11001; // WSAHOST_NOT_FOUND
    case QAbstractSocket::SocketAccessError:
        return 10013; // WSAEACCES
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
    case QAbstractSocket::OperationError:
        return 10057; // WSAENOTCONN: an operation the socket's state does not allow
    default:
        return 0; // proxy, TLS and unknown errors have no Windows Sockets code
    }
}

void TrataErroSocket(int codigo) {
    QString texto = QStringLiteral("Erro não catalogado.");
    for (const auto& [numero, mensagem] : kErrosSocket) {
        if (numero == codigo)
            texto = QString::fromUtf8(mensagem);
    }
    norva::Dialogs::instance().error(QStringLiteral("Atenção!\n") + texto);
    throw norva::Abort();
}
