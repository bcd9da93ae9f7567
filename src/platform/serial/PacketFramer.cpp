/*
 * Collects incoming text in m_buffer and cuts finished packets off its front, so a packet may
 * arrive split over several calls. Each pass of the loop looks for a start, then for an end by
 * stop text, size or next start, and what is left waits for the next call.
 */
#include "PacketFramer.h"

namespace norva {

QStringList PacketFramer::feed(const QString& chunk) {
    QStringList packets;
    if (startString.isEmpty() && stopString.isEmpty() && size <= 0) {
        if (!chunk.isEmpty())
            packets.append(chunk);
        return packets;
    }
    m_buffer += chunk;
    for (;;) {
        qsizetype bodyStart = 0;
        if (!startString.isEmpty()) {
            const qsizetype at = m_buffer.indexOf(startString);
            if (at < 0) {
                // Keep only a tail that may still be the beginning of the start text.
                m_buffer = m_buffer.right(qMin(m_buffer.size(), startString.size() - 1));
                break;
            }
            m_buffer.remove(0, at);
            bodyStart = startString.size();
        }
        qsizetype bodyEnd = -1;   // end of the packet's body
        qsizetype packetEnd = -1; // where the next packet may begin
        if (!stopString.isEmpty()) {
            const qsizetype at = m_buffer.indexOf(stopString, bodyStart);
            if (at >= 0) {
                bodyEnd = at;
                packetEnd = at + stopString.size();
            }
        }
        // The size is tried after the stop text, so a stop text already buffered wins: with size 3
        // and stop ";", the chunk "abcd;" gives "abcd".
        if (packetEnd < 0 && size > 0 && m_buffer.size() - bodyStart >= size) {
            bodyEnd = bodyStart + size;
            packetEnd = bodyEnd;
        }
        if (packetEnd < 0 && stopString.isEmpty() && size <= 0) {
            // The next start text stays buffered to open its own packet: with start "$", "$12$3"
            // yields "12" and keeps "$3".
            const qsizetype next = m_buffer.indexOf(startString, bodyStart);
            if (next >= 0) {
                bodyEnd = next;
                packetEnd = next;
            }
        }
        if (packetEnd < 0)
            break;
        packets.append(includeStrings ? m_buffer.left(packetEnd)
                                      : m_buffer.mid(bodyStart, bodyEnd - bodyStart));
        m_buffer.remove(0, packetEnd);
    }
    if (m_buffer.size() > maxBufferSize)
        m_buffer.clear();
    return packets;
}

} // namespace norva
