/*
 * Keeps the chosen printer port in a one-line text file, written by `grava` and read back by `le`.
 * The path is worked out from the current folder at each call, so changing that folder between the
 * two makes them use different files.
 */
#include "ArquivoPortaImpressao.h"

#include "SaidaImpressora.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <stdexcept>

namespace ArquivoPortaImpressao {

namespace {
const QByteArray kPrefixo = "[PORTA] ";
}

QString caminho() {
    return QDir::current().filePath(QStringLiteral("PORT.INI"));
}

bool existe() {
    return QFile::exists(caminho());
}

QString le() {
    QFile arquivo(caminho());
    if (!arquivo.open(QIODevice::ReadOnly))
        return {};
    QByteArray linha = arquivo.readLine();
    while (linha.endsWith('\n') || linha.endsWith('\r'))
        linha.chop(1);
    // Skips seven characters, one fewer than the prefix, and trims the rest: "[PORTA] LPT1" leaves
    // " LPT1", then "LPT1". A line without the space after the bracket reads the same.
    return TextoDeAnsi(linha.mid(kPrefixo.size() - 1)).trimmed();
}

void grava(const QString& porta) {
    // Written whole or not at all: a failed write leaves the previous choice in place.
    QSaveFile arquivo(caminho());
    if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(kPrefixo + TextoAnsi(porta)) < 0 ||
        !arquivo.commit())
        throw std::runtime_error(QStringLiteral("Erro de E/S ao gravar %1: %2")
                                     .arg(QDir::toNativeSeparators(caminho()), arquivo.errorString())
                                     .toStdString());
}

} // namespace ArquivoPortaImpressao
