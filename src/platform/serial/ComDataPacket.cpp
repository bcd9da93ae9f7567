/*
 * Passes the bytes a serial port receives to a packet framer and emits a signal for each packet it
 * returns. Binding a port or changing a delimiter discards the partial packet.
 */
#include "ComDataPacket.h"

#include "ComPort.h"

namespace norva {

ComDataPacket::ComDataPacket(QObject* parent) : QObject(parent) {}

void ComDataPacket::setComPort(ComPort* port) {
    // Without this, binding the same port twice would feed every block to the framer twice.
    for (const QMetaObject::Connection& connection : std::as_const(m_connections))
        disconnect(connection);
    m_connections.clear();
    m_port = port;
    m_framer.reset();
    if (!port)
        return;
    m_connections = {
        connect(port, &ComPort::dataReceived, this, &ComDataPacket::onData),
        // Bytes of a packet cut short by a closing never join the first packet after reopening.
        connect(port, &ComPort::beforeOpen, this, &ComDataPacket::resetBuffer),
        connect(port, &ComPort::errorOccurred, this, &ComDataPacket::resetBuffer),
    };
}

void ComDataPacket::setStartString(const QString& text) {
    m_framer.startString = text;
    m_framer.reset();
}

void ComDataPacket::setStopString(const QString& text) {
    m_framer.stopString = text;
    m_framer.reset();
}

void ComDataPacket::onData(const QByteArray& data) {
    // One block may yield no packet or several.
    for (const QString& str : m_framer.feed(QString::fromLatin1(data)))
        emit packet(str);
}

} // namespace norva
