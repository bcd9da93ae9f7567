/*
 * Cuts the tag out of the raw text received from a reader: first by length, then by delimiter.
 */
#include "U_RFID.h"

namespace {

QString semQuebrasDeLinha(QString texto) {
    texto.remove(u'\r');
    texto.remove(u'\n');
    return texto;
}

} // namespace

QString RetornaTagRFID(const QString& recebido, const TReaderRFID& reader) {
    // The cut comes first, so both delimiters must lie within the first tamanho_tag characters to
    // count.
    const QString considerado = reader.tamanho_tag > 0 ? recebido.left(reader.tamanho_tag) : QString();
    return ExtraiTagDelimitada(considerado, reader.delimitador);
}

QString ExtraiTagDelimitada(const QString& texto, const QString& delimitador) {
    QString candidata;
    if (!delimitador.isEmpty()) {
        const qsizetype primeiro = texto.indexOf(delimitador);
        if (primeiro >= 0) {
            const qsizetype inicio = primeiro + delimitador.size();
            const qsizetype segundo = texto.indexOf(delimitador, inicio);
            if (segundo >= 0)
                candidata = semQuebrasDeLinha(texto.mid(inicio, segundo - inicio));
        }
    }
    // Without a delimited, non-empty part, the whole text serves as the tag.
    return candidata.isEmpty() ? semQuebrasDeLinha(texto) : candidata;
}
