#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// A label printer's host status, the answer to "~HS": three strings, each STX, fields separated by
// commas, ETX, CR LF. Only the flags that stop a label from printing are kept.
struct TStatusImpressora {
    bool semPapel = false;
    bool pausada = false;
    bool bufferCheio = false;
    bool cabecaAberta = false;
    bool semRibbon = false;
};

// The status in `resposta`; nullopt until it holds three whole strings with the fields the flags are
// read from (more may follow: nothing else is asked on the connection meanwhile).
std::optional<TStatusImpressora> LeStatusImpressora(const QByteArray& resposta);

// The operator's message for a printer on `porta` that cannot print a label now, in the screens'
// language; empty when it can. The head comes first (nothing prints with it open), then the media.
QString MensagemStatusImpressora(const TStatusImpressora& status, const QString& porta);
// The message for a printer that did not answer, or answered something else, in time.
QString MensagemImpressoraSemResposta(const QString& porta);
