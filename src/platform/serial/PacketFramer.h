#pragma once

#include <QString>
#include <QStringList>

namespace norva {

// Cuts packets out of a character stream by a start text, a stop text or a fixed size:
// - with a start text, what comes before it is dropped and a packet begins at it;
// - a packet ends at the stop text, or after `size` characters, or (start text only) where the next
//   start text begins; with neither start, stop nor size every chunk received is a packet;
// - `includeStrings` keeps the start and stop texts in the packet delivered.
// A partial packet that grows beyond `maxBufferSize` characters is dropped.
class PacketFramer {
public:
    QString startString;
    QString stopString;
    bool includeStrings = false;
    int size = 0;
    int maxBufferSize = 1024;

    // Appends `chunk` and returns the packets it completed, in order.
    QStringList feed(const QString& chunk);
    void reset() { m_buffer.clear(); }
    const QString& pending() const { return m_buffer; }

private:
    QString m_buffer;
};

} // namespace norva
