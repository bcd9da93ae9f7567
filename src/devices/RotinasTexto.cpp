#include "RotinasTexto.h"

#include <QDir>

QString RetornaPastaTemporaria() {
    const QString pasta = QDir(QDir::tempPath()).filePath(QStringLiteral("BRIVANTA")) + u'/';
    QDir().mkpath(pasta);
    return pasta;
}

QString SomenteNumeros(const QString& texto) {
    QString numeros;
    numeros.reserve(texto.size());
    for (const QChar c : texto) {
        if (c >= u'0' && c <= u'9')
            numeros.append(c);
    }
    return numeros;
}

QString SubstituiCaractere(const QString& texto, QChar antigo, QChar novo) {
    QString resultado = texto;
    resultado.replace(antigo, novo);
    return resultado;
}
