#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <ostream>

// Failure messages show Qt texts as text, not as arrays of code units.
inline void PrintTo(const QString& texto, std::ostream* saida) {
    *saida << '"' << texto.toStdString() << '"';
}
inline void PrintTo(const QStringList& lista, std::ostream* saida) {
    *saida << '[';
    for (const QString& texto : lista)
        *saida << '"' << texto.toStdString() << "\" ";
    *saida << ']';
}
