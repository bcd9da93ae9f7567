#include "FormatoNumero.h"

#include <QList>
#include <QtMath>

namespace {

struct Parte {
    QString literal;           // text written as it is
    QChar marcador = QChar(0); // '0' or '#': a digit placeholder
};

QList<Parte> Partes(const QString& formato) {
    QList<Parte> partes;
    const auto literal = [&partes](const QString& texto) {
        if (partes.isEmpty() || !partes.last().marcador.isNull())
            partes.append(Parte());
        partes.last().literal += texto;
    };
    for (qsizetype i = 0; i < formato.size(); ++i) {
        const QChar c = formato[i];
        if (c == u';')
            break;
        if (c == u'0' || c == u'#') {
            partes.append({QString(), c});
        } else if (c == u'\'' || c == u'"') {
            const qsizetype fim = formato.indexOf(c, i + 1);
            literal(formato.mid(i + 1, fim < 0 ? -1 : fim - i - 1));
            i = fim < 0 ? formato.size() : fim;
        } else if (c == u'\\' && i + 1 < formato.size()) {
            literal(formato.mid(++i, 1));
        } else {
            literal(c);
        }
    }
    return partes;
}

} // namespace

QString FormataNumero(double valor, const QString& formato) {
    const QList<Parte> partes = Partes(formato);
    const qlonglong numero = qRound64(valor);
    QString digitos = QString::number(qAbs(numero));
    qsizetype primeiro = -1;
    for (qsizetype i = 0; i < partes.size(); ++i)
        if (!partes[i].marcador.isNull()) {
            primeiro = i;
            break;
        }
    QString texto;
    for (qsizetype i = partes.size() - 1; i >= 0; --i) {
        const Parte& parte = partes[i];
        if (parte.marcador.isNull()) {
            texto.prepend(parte.literal);
            continue;
        }
        if (!digitos.isEmpty()) {
            texto.prepend(digitos.back());
            digitos.chop(1);
        } else if (parte.marcador == u'0') {
            texto.prepend(u'0');
        }
        if (i == primeiro) {
            texto.prepend(digitos);
            if (numero < 0)
                texto.prepend(u'-');
        }
    }
    return texto;
}
