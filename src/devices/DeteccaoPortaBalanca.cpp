/*
 * Looks for the serial port on which the scale is sending by opening ports in turn and listening
 * for any bytes. The port already set is tried first, then the candidates in order, and the first
 * that delivers something wins and is stored in the database if it differs from the parameter.
 * Content is not examined, so any device that talks can be taken for the scale.
 */
#include "Rotinas.h"
#include "platform/core/Dialogs.h"
#include "platform/database/Query.h"
#include "platform/serial/ComPort.h"

#include <QSerialPortInfo>

using norva::ComPort;

QStringList PortasSerialSistema() {
    QStringList portas;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts())
        portas << info.portName();
    // Sorted as text before the cut, so the same first 20 names are kept whatever order the system
    // lists them in; ttyS10 comes before ttyS2.
    portas.sort();
    return portas.mid(0, 20);
}

// The port object stays set to nomePorta and, once opened, is left open, so after a successful
// search the caller holds the port that answered.
QString TestaPortaSerial(ComPort& porta, const QString& nomePorta) {
    porta.close();
    porta.setPort(nomePorta);
    try {
        porta.open();
        // A silent port is read 31 times before it is given up; the first read with data ends the
        // test.
        for (int tentativa = 0; tentativa < 31; ++tentativa) {
            const QByteArray lido = porta.readStr(1024, 4);
            if (!lido.isEmpty())
                return QString::fromLatin1(lido);
        }
    } catch (const norva::ComPortError&) {
        // A port that cannot be opened or read simply delivered nothing.
    }
    return {};
}

void GravaPortaSerialBalanca(const TParametrizacaoPeriferico& parametro, const QString& nomePorta) {
    if (nomePorta.trimmed().isEmpty())
        return;
    norva::Query q;
    q.sql() << QStringLiteral("SELECT pkg_parametro_balanca_item.setar_porta_serial_balanca(")
            << QStringLiteral("         :p_id_parametro_balanca_item, :p_porta)");
    const QVariant& item = parametro.id_parametro_balanca_item;
    q.setParam(QStringLiteral("p_id_parametro_balanca_item"),
               item.isNull() ? QVariant() : QVariant(item.toDouble()));
    q.setParam(QStringLiteral("p_porta"), nomePorta);
    q.execSql();
}

void DetectaPortaSerialBalanca(const TParametrizacaoPeriferico& parametro, ComPort& porta) {
    if (parametro.detectar_porta_serial != 1)
        return;
    DetectaPortaSerialBalanca(parametro, porta, PortasSerialSistema());
}

void DetectaPortaSerialBalanca(const TParametrizacaoPeriferico& parametro, ComPort& porta,
                               const QStringList& candidatas) {
    if (parametro.detectar_porta_serial != 1)
        return;
    // If the current port answers, nothing is written and no other port is opened.
    if (!TestaPortaSerial(porta, porta.port()).isEmpty())
        return;
    for (const QString& candidata : candidatas) {
        if (TestaPortaSerial(porta, candidata).isEmpty())
            continue;
        if (candidata.compare(parametro.PortaComunicacao, Qt::CaseInsensitive) != 0)
            GravaPortaSerialBalanca(parametro, candidata);
        return;
    }
    norva::Dialogs::instance().warning(
        QStringLiteral("Atenção! Balança não localizada! Verifique se a Balança "
                       "está ligada e conectada na Estação de Trabalho!!"));
}
