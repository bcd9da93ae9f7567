#pragma once

#include "gs1/Gs1ElementString.h"

#include <string>
#include <vector>

// A code as the tests write it: "|" stands for the group separator (0x1D) a scanner sends for FNC1.
inline QString gs1(const char* codigo) {
    QString c = QString::fromUtf8(codigo);
    c.replace(u'|', QChar(0x1D));
    return c;
}

// The fields as "ai=value" in the order read.
inline std::vector<std::string> campos(const Gs1ElementString& es) {
    std::vector<std::string> todos;
    for (const Gs1Campo& campo : es.campos)
        todos.push_back(QStringLiteral("%1=%2").arg(es.identificador(campo), es.valor(campo)).toStdString());
    return todos;
}
