#pragma once

#include "PacketFramer.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

namespace norva {

class ComPort;

// A data-packet component: bound to a serial port, it delivers the packets that its framing cuts out
// of what the port receives (bytes read one to one as characters, Latin-1).
class ComDataPacket : public QObject {
    Q_OBJECT
public:
    explicit ComDataPacket(QObject* parent = nullptr);

    ComPort* comPort() const { return m_port; }
    // Binds the packet to `port` (nullptr unbinds) and drops any partial packet, as it does whenever
    // the port opens or fails.
    void setComPort(ComPort* port);

    QString startString() const { return m_framer.startString; }
    void setStartString(const QString& text);
    QString stopString() const { return m_framer.stopString; }
    void setStopString(const QString& text);
    bool includeStrings() const { return m_framer.includeStrings; }
    void setIncludeStrings(bool include) { m_framer.includeStrings = include; }
    int size() const { return m_framer.size; }
    void setSize(int size) { m_framer.size = size; }

    void resetBuffer() { m_framer.reset(); }

signals:
    void packet(const QString& str);

private:
    void onData(const QByteArray& data);

    PacketFramer m_framer;
    QPointer<ComPort> m_port;
    QList<QMetaObject::Connection> m_connections;
};

} // namespace norva
