#pragma once

#include <QAbstractSocket>
#include <QString>
#include <QVariant>
#include <cstdint>

class ClientSocket;

// The reading settings of a workstation's RFID antenna.
struct TReaderRFID {
    std::int16_t antena = 0;
    std::int32_t tempoLeitura = 0;
    QString delimitador;          // separates the tags the antenna sends (FluxoTagRFID)
    std::int32_t tamanho_tag = 0; // the longest tag taken
    double codigo_empresa = 0;
};

// Antenna: the workstation's settings, the TCP connection and the identification the antenna waits
// for. All on the user-interface thread; the socket's events arrive through the Qt loop.

// Loads the antenna of `nomeEstacao` of company `codigoEmpresa` (TCP antennas of workstations with
// UTILIZA_RFID = 1; with `flag` "1" only when the installation generates stock at slaughter, "A")
// into `modelo` (1 for reader model 1, 2 for any other, 0 without an antenna) and `reader`, and
// connects `socket` to it. False without an antenna; an empty name or company 0 touch nothing.
bool CarregaParametrosRFID(const QString& nomeEstacao, ClientSocket& socket, const QString& flag,
                           std::uint8_t& modelo, TReaderRFID& reader, double codigoEmpresa);
// Starts connecting `socket` to host:porta unless the host is empty, the port 0 or the socket already
// active; a failure to start is shown as "Atenção!\r\nErro : " + its text, then on a line of its own
// the antenna (IdentificacaoAntenaRFID), and the caller goes on.
void ConectaAntenaRFID(ClientSocket& socket, const QString& host, const QVariant& porta);
// The antenna as messages name it: "Antena RFID", its description as configured when it has one, and
// host:port.
QString IdentificacaoAntenaRFID(const QString& descricao, const QString& host, qlonglong porta);
// On: starts connecting an inactive socket; off: closes an active one.
void AtivaAntenaRFID(ClientSocket& socket, bool ligar);
// Once connected: sends the workstation's local address, ":" and the antenna's port.
void EnviaIdentificacaoEstacao(ClientSocket& socket);

// The Windows Sockets code that a socket error of Qt stands for; 0 for errors without one.
int CodigoErroSocket(QAbstractSocket::SocketError erro);
// Shows the text of a Windows Sockets error code ("Erro não catalogado." for an unknown one), followed
// on a line of its own by `dispositivo` when given (the device whose socket failed), and ends the
// current event (norva::Abort).
[[noreturn]] void TrataErroSocket(int codigo, const QString& dispositivo = {});

// The plant's tag registry (NORVA_PCP.TAG_RFID). Run inside the caller's transaction; database errors
// propagate.

// Raises an error naming where the tag is when it is bound to a slaughter record (with its chamber) or
// to an entry lot; a tag bound to a carcass weighing, a free or an unknown tag pass. Empty: nothing.
void VerificaTagLivre(const QString& tag);
// The operator's text for a tag bound to an entry lot already, in the screen language.
QString TagJaAlocada();
// Binds the tag of company `codigoEmpresa` to the first non-zero of slaughter record, entry lot and
// carcass weighing (registering a tag never seen first); with all three 0 releases it. False when
// nothing was bound: the tag was bound there already, or another station registered it meanwhile.
bool VinculaTagRFID(const QString& tag, double codigoEmpresa, double idRegistroAbate, double idLoteEntrada,
                    double banda, double idCarcacaPesagem);
// Binds tag `idTag` in `coluna` (ID_REGISTRO_ABATE, ID_LOTE_ENTRADA or ID_CARCACA_PESAGEM) to `id`,
// only while that column, and with a band also BANDA, is empty: a bound tag stays as it is. True when
// it bound the tag.
bool AtualizaLocalTag(const QString& coluna, double idTag, double id, double banda);
// Registers a new free tag of company `codigoEmpresa`, identified "TAG" + its key.
void InsereTagRFID(const QString& tag, double codigoEmpresa);
