/*
 * Decodes a printer's status reply and words the reason it cannot print. LeStatusImpressora cuts
 * the reply into its framed strings and reads five flags from fixed positions, all or nothing;
 * MensagemStatusImpressora then picks one message from them. Nothing here talks to the printer:
 * the caller passes the bytes it has and can try again with more when no status comes back.
 */
#include "StatusImpressora.h"

#include <QCoreApplication>
#include <QList>

namespace {

constexpr char kStx = '\x02';
constexpr char kEtx = '\x03';

// The fields of the whole STX ... ETX strings of `resposta`, in order.
QList<QList<QByteArray>> Strings(const QByteArray& resposta) {
    QList<QList<QByteArray>> strings;
    qsizetype inicio = resposta.indexOf(kStx);
    while (inicio >= 0) {
        const qsizetype fim = resposta.indexOf(kEtx, inicio + 1);
        // The closing ETX has not arrived: the partial string is dropped, so an incomplete reply
        // counts fewer strings.
        if (fim < 0)
            break;
        // Empty fields are kept by the split, so the later ones do not change position.
        strings.append(resposta.mid(inicio + 1, fim - inicio - 1).split(','));
        // The search resumes after the ETX, which skips the CR LF and whatever else lies between
        // two strings.
        inicio = resposta.indexOf(kStx, fim + 1);
    }
    return strings;
}

// A flag field: "1" set, "0" clear; nullopt for anything else.
std::optional<bool> Flag(const QList<QByteArray>& campos, int indice) {
    if (indice >= campos.size())
        return std::nullopt;
    const QByteArray campo = campos[indice].trimmed();
    if (campo == "1")
        return true;
    if (campo == "0")
        return false;
    return std::nullopt;
}

// The context here must match the one in the QT_TRANSLATE_NOOP marks below, or the translation is
// not found. It is looked up at each call, in the language then installed.
QString Texto(const char* texto, const QString& porta) {
    return QCoreApplication::translate("StatusImpressora", texto).arg(porta);
}

} // namespace

std::optional<TStatusImpressora> LeStatusImpressora(const QByteArray& resposta) {
    const QList<QList<QByteArray>> strings = Strings(resposta);
    // The third string is only counted, never read.
    if (strings.size() < 3)
        return std::nullopt;
    // String 1: aaa,b,c,dddd,eee,f,... (b paper out, c pause, f buffer full);
    // string 2: mmm,n,o,p,... (o head up, p ribbon out).
    const auto papel = Flag(strings[0], 1), pausa = Flag(strings[0], 2), buffer = Flag(strings[0], 5);
    const auto cabeca = Flag(strings[1], 2), ribbon = Flag(strings[1], 3);
    // One missing or unreadable flag rejects the whole reply. A first string "014,1,0,0250,000,0"
    // gives paper out set, pause clear and buffer full clear.
    if (!papel || !pausa || !buffer || !cabeca || !ribbon)
        return std::nullopt;
    // The values follow the declaration order of the structure's fields. All are bool, so
    // reordering the fields would swap flags without a compile error.
    return TStatusImpressora{*papel, *pausa, *buffer, *cabeca, *ribbon};
}

QString MensagemStatusImpressora(const TStatusImpressora& status, const QString& porta) {
    // The first flag that is set wins: with the head open and the labels out, only the head is
    // reported, and the labels come up at the next check.
    if (status.cabecaAberta)
        return Texto(
            QT_TRANSLATE_NOOP("StatusImpressora",
                              "A impressora %1 está com a cabeça de impressão aberta: nada foi impresso."),
            porta);
    if (status.semPapel)
        return Texto(
            QT_TRANSLATE_NOOP("StatusImpressora", "A impressora %1 está sem etiquetas: nada foi impresso."),
            porta);
    if (status.semRibbon)
        return Texto(
            QT_TRANSLATE_NOOP("StatusImpressora", "A impressora %1 está sem ribbon: nada foi impresso."),
            porta);
    if (status.pausada)
        return Texto(
            QT_TRANSLATE_NOOP("StatusImpressora", "A impressora %1 está em pausa: nada foi impresso."),
            porta);
    if (status.bufferCheio)
        return Texto(QT_TRANSLATE_NOOP("StatusImpressora",
                                       "A impressora %1 está com a memória cheia: nada foi impresso."),
                     porta);
    return {};
}

QString MensagemImpressoraSemResposta(const QString& porta) {
    return Texto(QT_TRANSLATE_NOOP("StatusImpressora",
                                   "A impressora %1 não respondeu ao pedido de status: nada foi impresso. "
                                   "Verifique se está ligada e conectada."),
                 porta);
}
