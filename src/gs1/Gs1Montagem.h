#pragma once

#include "Gs1ElementString.h"

// An element string built field by field by one of the readers (the element string, the Digital Link
// URI): each field is checked as the GS1 General Specifications ask (length, character set, check
// digit, date, weight) and its date or weight decoded; the first refusal ends the reading with its
// message.
class Gs1Montagem {
public:
    explicit Gs1Montagem(QString codigo) { m_es.codigo = std::move(codigo); }

    // The code the fields point into; the Digital Link reader builds it as it reads.
    QString& codigo() { return m_es.codigo; }
    const Gs1ElementString& elementString() const { return m_es; }
    // Checks the field whose identifier and value lie at these positions of codigo() and keeps it.
    bool aceita(const Gs1Identificador& id, qsizetype inicioCodigo, qsizetype tamanhoCodigo,
                qsizetype inicioValor, qsizetype tamanhoValor);
    // The refusals: each keeps its message and returns false.
    bool desconhecido(QStringView ai);
    bool recusa(QString mensagem);
    // The element string read, or the refusal; a code without fields is refused too.
    Gs1Leitura resultado();

private:
    bool recusa(const char* texto, const Gs1Campo& campo);
    void guardaData(const Gs1Identificador& id, QDate d);
    double quilos(const Gs1Campo& campo, QStringView v) const;

    Gs1ElementString m_es;
    QString m_erro;
    int m_anoCorrente = 0; // read with the code's first date
};
