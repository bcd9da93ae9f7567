#include "RotinasTexto.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

QString RetornaPastaTemporaria() {
    // Inside the user's own runtime folder (mode 0700): nobody else can plant a file or a link there.
    const QString pasta = QDir(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation))
                              .filePath(QStringLiteral("BRIVANTA"));
    QDir().mkpath(pasta);
    QFile::setPermissions(pasta, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return pasta + u'/';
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
