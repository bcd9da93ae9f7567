/*
 * Reads a GS1 code into fields kept as offsets into one text. leGs1 passes URIs to leDigitalLink
 * and refuses unrecognised codes; Leitor takes the rest, as bracketed text or as scanned symbol
 * data. Both of its parsers walk left to right, give each field to Gs1Montagem and stop at the
 * first refusal. The accessors return views into `codigo`, which must outlive them unchanged.
 */
#include "Gs1ElementString.h"

#include "Gs1DigitalLink.h"
#include "Gs1Montagem.h"

#include <QCoreApplication>

namespace {

bool ehDigito(QChar c) {
    return c >= u'0' && c <= u'9';
}

bool simbologiaGs1(QStringView codigo) {
    if (codigo.size() < 3 || codigo[0] != u']')
        return false;
    const QStringView id = codigo.sliced(1, 2);
    return id == u"C1" || id == u"d2" || id == u"Q3" || id == u"e0";
}

// The bracketed form starts with "(" and an identifier of 2 to 4 digits.
bool formaLegivel(QStringView codigo) {
    // The scan stops at the first non-digit or after four digits, so i >= 3 means at least two
    // digits: "(01)" stops at 3 and "(3102)" at 5, where the ")" must stand.
    qsizetype i = 1;
    while (i < codigo.size() && i <= 4 && ehDigito(codigo[i]))
        ++i;
    return codigo.startsWith(u'(') && i >= 3 && i < codigo.size() && codigo[i] == u')';
}

class Leitor {
public:
    explicit Leitor(const QString& codigo) : m(codigo) {}

    Gs1Leitura le() {
        if (formaLegivel(m.codigo()))
            leFormaLegivel();
        else
            leSimbolo();
        // The parsers' return values only end their loops; a refusal reaches the caller through m.
        return m.resultado();
    }

private:
    Gs1Montagem m;

    // After the symbology identifier: each field runs to its fixed length, or to the group separator
    // or the end when variable. A separator after a fixed-length field is allowed.
    bool leSimbolo() {
        const QStringView c = m.codigo();
        qsizetype pos = 3;
        while (pos < c.size()) {
            // This also consumes the separator that ended a variable field, since `fim` stops on
            // it.
            if (c[pos] == kSeparadorGrupoGs1) {
                ++pos;
                continue;
            }
            int tamanhoCodigo = 0;
            const Gs1Identificador* id = identificadorGs1(c.sliced(pos), tamanhoCodigo);
            if (!id)
                return m.desconhecido(c.sliced(pos, std::min<qsizetype>(4, c.size() - pos)));
            const qsizetype inicio = pos + tamanhoCodigo;
            qsizetype fim = c.size();
            // A fixed field ignores separators and is cut at the end of the text: in "]C101" plus
            // 14 digits the value runs from 5 to 19.
            if (id->minimo == id->maximo)
                fim = std::min(fim, inicio + id->minimo);
            else if (const qsizetype gs = c.indexOf(QChar(kSeparadorGrupoGs1), inicio); gs >= 0)
                fim = gs;
            // A variable value beyond its maximum has run into the next field, so the message
            // names the missing separator.
            if (id->minimo != id->maximo && fim - inicio > id->maximo)
                return m.recusa(
                    QCoreApplication::translate("Gs1ElementString",
                                                "Falta o separador de grupo (GS) após o campo (%1) %2: %3.")
                        .arg(c.sliced(pos, tamanhoCodigo), QLatin1String(id->titulo),
                             c.sliced(inicio, fim - inicio)));
            if (!m.aceita(*id, pos, tamanhoCodigo, inicio, fim - inicio))
                return false;
            pos = fim;
        }
        return true;
    }

    // "(01)07891234567895(3102)001250": the brackets delimit identifiers and values.
    bool leFormaLegivel() {
        const QStringView c = m.codigo();
        qsizetype pos = 0;
        while (pos < c.size()) {
            const qsizetype fecha = c.indexOf(u')', pos);
            // After the first field `pos` stands on a "(", so this catches an unclosed bracket, as
            // in "(10)AB(21".
            if (c[pos] != u'(' || fecha < 0)
                return m.desconhecido(c.sliced(pos));
            const QStringView ai = c.sliced(pos + 1, fecha - pos - 1);
            int tamanhoCodigo = 0;
            const Gs1Identificador* id = identificadorGs1(ai, tamanhoCodigo);
            // The lookup also matches a mere prefix; the identifier must fill the brackets.
            if (!id || tamanhoCodigo != ai.size())
                return m.desconhecido(ai);
            qsizetype fim = c.indexOf(u'(', fecha + 1);
            if (fim < 0)
                fim = c.size();
            if (!m.aceita(*id, pos + 1, tamanhoCodigo, fecha + 1, fim - fecha - 1))
                return false;
            pos = fim;
        }
        return true;
    }
};

} // namespace

QStringView Gs1ElementString::identificador(const Gs1Campo& campo) const {
    return QStringView(codigo).sliced(campo.inicioCodigo, campo.tamanhoCodigo);
}

QStringView Gs1ElementString::valor(const Gs1Campo& campo) const {
    return QStringView(codigo).sliced(campo.inicioValor, campo.tamanhoValor);
}

// Needs the full identifier and returns the first match; a null view means the field is absent.
QStringView Gs1ElementString::valor(QStringView ai) const {
    for (const Gs1Campo& campo : campos)
        if (identificador(campo) == ai)
            return valor(campo);
    return {};
}

const Gs1Campo* Gs1ElementString::campo(QStringView ai) const {
    for (const Gs1Campo& campo : campos) {
        const std::string_view codigo = campo.identificador->codigo;
        // With decimals allowed, the table's shorter code also matches: for an entry "310", both
        // "310" and "3102" find the field (3102).
        const bool familia = campo.identificador->maxDecimais > 0 &&
                             ai == QLatin1String(codigo.data(), qsizetype(codigo.size()));
        if (familia || identificador(campo) == ai)
            return &campo;
    }
    return nullptr;
}

// Finds a variable field that may have swallowed field `ai`: the identifier must have text on both
// sides. For "21", the value "AB21X" matches, but "21AB" and "AB21" do not.
const Gs1Campo* Gs1ElementString::campoSemSeparador(QStringView ai) const {
    for (const Gs1Campo& campo : campos) {
        if (campo.identificador->minimo == campo.identificador->maximo)
            continue;
        const QStringView v = valor(campo);
        const qsizetype onde = v.indexOf(ai, 1);
        if (onde > 0 && onde + ai.size() < v.size())
            return &campo;
    }
    return nullptr;
}

bool ehCodigoGs1(QStringView codigo) {
    return simbologiaGs1(codigo) || formaLegivel(codigo) || ehDigitalLink(codigo);
}

Gs1Leitura leGs1(const QString& codigo) {
    // Tested first because ehCodigoGs1 accepts URIs too, and Leitor would skip their first three
    // characters as a symbology identifier.
    if (ehDigitalLink(codigo))
        return leDigitalLink(codigo);
    if (!ehCodigoGs1(codigo))
        return {std::nullopt,
                QCoreApplication::translate("Gs1ElementString", "O código não é um código GS1.")};
    return Leitor(codigo).le();
}
