#pragma once

#include <QByteArray>
#include <QtEndian>

namespace norva::test {

// A real WAV file: a tenth of a second of 8-bit mono silence at 8 kHz.
inline QByteArray silentWav() {
    const QByteArray pcm(800, '\x80');
    const auto le32 = [](quint32 v) {
        QByteArray bytes(4, '\0');
        qToLittleEndian(v, bytes.data());
        return bytes;
    };
    const auto le16 = [](quint16 v) {
        QByteArray bytes(2, '\0');
        qToLittleEndian(v, bytes.data());
        return bytes;
    };
    return "RIFF" + le32(quint32(36 + pcm.size())) + "WAVEfmt " + le32(16) + le16(1) + le16(1) + le32(8000) +
           le32(8000) + le16(1) + le16(8) + "data" + le32(quint32(pcm.size())) + pcm;
}

} // namespace norva::test
