#pragma once

#include "U_RFID.h"

#include <QByteArray>
#include <QStringList>

// The tags in what an antenna sends on one connection. The antenna's text is a byte stream: a read
// may hold part of a tag, several tags or junk. A tag is the text between two of the reader's
// delimiters (the start of the connection counts as one; without a delimiter, line ends delimit),
// without CR, LF and the blanks around it. Text still waiting for its closing delimiter is kept
// for the next read; a text with control characters, longer than the reader's tag length or too
// long to be a tag at all is dropped whole.
class FluxoTagRFID {
public:
    // The complete tags `bytes` closed, in the order sent.
    QStringList recebe(const QByteArray& bytes, const TReaderRFID& reader);
    // A new connection: what the old one left unfinished is no tag.
    void reinicia();

private:
    QByteArray m_pendente;
    bool m_descartando = false; // the pending text is too long to be a tag: dropped up to its delimiter
};
