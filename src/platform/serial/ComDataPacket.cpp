#include "ComDataPacket.h"

#include "ComPort.h"

namespace norva {

ComDataPacket::ComDataPacket(QObject* parent) : QObject(parent) {}

void ComDataPacket::setComPort(ComPort* port) {
    disconnect(m_connection);
    m_port = port;
    m_framer.reset();
    if (port)
        m_connection = connect(port, &ComPort::dataReceived, this, &ComDataPacket::onData);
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
    for (const QString& str : m_framer.feed(QString::fromLatin1(data)))
        emit packet(str);
}

} // namespace norva
