#pragma once

#include "ParametrizacaoPeriferico.h"
#include "RotinasTexto.h"

#include <QObject>
#include <QString>
#include <QStringList>

class ClientSocket;
namespace norva {
class ComPort;
class ComDataPacket;
} // namespace norva

// Configuring, opening, probing and closing the devices a screen owns. All on the user-interface
// thread; opening errors end in a false result (with or without a message), never in an exception.

// Opens the scale on `dispositivo`: a norva::ComPort (true when it opened) or a ClientSocket
// (connecting starts; check it with ConexaoSocketAtiva; the result stays false).
bool AbrePortaBalanca(QObject* dispositivo, const TParametrizacaoPeriferico& parametro);
// Opens the serial bar-code reader on `porta`, its packets delivered by `pacote`.
bool AbrePortaLeitor(QObject* porta, norva::ComDataPacket* pacote,
                     const TParametrizacaoPeriferico& parametro);
// Closes a serial port (storing its settings into PORT.INI first) or a socket; anything else: nothing.
void FechaPorta(QObject* dispositivo);
// Stores the settings of a serial port into `pasta` (blank: the local working folder) + `arquivo`.
void GravaConfiguracaoPorta(QObject* porta, const QString& pasta, const QString& arquivo);
// Whether the device of the port name can be opened for reading and writing, unshared.
bool PortaSerialExiste(const QString& porta);
// Gives the socket time to connect; false (after a warning) when it is not connected.
bool ConexaoSocketAtiva(ClientSocket* socket);

// With `detectar_porta_serial` = 1, looks for the port on which the scale is sending: the port's
// current one first, then the serial ports the system lists (at most 20). A port found other than
// the configured one is stored on the server.
void DetectaPortaSerialBalanca(const TParametrizacaoPeriferico& parametro, norva::ComPort& porta);
// The same, probing `candidatas` after the current port.
void DetectaPortaSerialBalanca(const TParametrizacaoPeriferico& parametro, norva::ComPort& porta,
                               const QStringList& candidatas);
// The serial ports the system lists, at most 20, by name.
QStringList PortasSerialSistema();
// Opens `porta` on `nomePorta` and returns what arrives within about 124 ms (empty: nothing or a
// port error).
QString TestaPortaSerial(norva::ComPort& porta, const QString& nomePorta);
// Stores on the server the serial port on which the scale of `parametro` was found.
void GravaPortaSerialBalanca(const TParametrizacaoPeriferico& parametro, const QString& nomePorta);
