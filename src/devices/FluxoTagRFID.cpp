#include "FluxoTagRFID.h"

#include <utility>

namespace {

// The tag a delimited text holds; empty when it holds none or is refused.
QString tagDoTexto(const QByteArray& texto, const TReaderRFID& reader) {
    QByteArray semQuebras = texto;
    semQuebras.replace('\r', QByteArray()).replace('\n', QByteArray());
    const QString tag = QString::fromLatin1(semQuebras).trimmed();
    for (const QChar c : tag)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            return {};
    return tag.size() <= reader.tamanho_tag ? tag : QString();
}

} // namespace

QStringList FluxoTagRFID::recebe(const QByteArray& bytes, const TReaderRFID& reader) {
    const QByteArray delimitador =
        reader.delimitador.isEmpty() ? QByteArray("\n") : reader.delimitador.toLatin1();
    // Beyond this nothing pending can still become a tag: blanks around it and a line end at most.
    const qsizetype limite = qMax(reader.tamanho_tag, 0) + 64 + delimitador.size();
    m_pendente += bytes;
    QStringList tags;
    for (;;) {
        const qsizetype fim = m_pendente.indexOf(delimitador);
        if (fim < 0) {
            if (m_pendente.size() > limite) {
                m_pendente.clear();
                m_descartando = true;
            }
            return tags;
        }
        const QByteArray texto = m_pendente.left(fim);
        m_pendente.remove(0, fim + delimitador.size());
        if (std::exchange(m_descartando, false))
            continue;
        if (const QString tag = tagDoTexto(texto, reader); !tag.isEmpty())
            tags.append(tag);
    }
}

void FluxoTagRFID::reinicia() {
    m_pendente.clear();
    m_descartando = false;
}
