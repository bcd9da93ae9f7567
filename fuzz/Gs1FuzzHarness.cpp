/*
 * Reads the whole input as one Latin-1 code, passes it to leGs1 and aborts when the answer
 * contradicts itself. A refused code ends the run after the first two checks; an accepted one has
 * each field compared with the identifier table, then its collected weights and dates checked.
 */
#include "Gs1FuzzHarness.h"

#include "gs1/Gs1ElementString.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

void check(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "invariant broken: %s\n", what);
        std::abort();
    }
}

// An absent weight passes, since a code need not carry one.
bool pesoValido(const std::optional<double>& kg) {
    return !kg || (std::isfinite(*kg) && *kg >= 0);
}

bool dataValida(QDate d) {
    return d.isNull() || d.isValid();
}

} // namespace

void exerciseGs1(const std::uint8_t* data, std::size_t size) {
    const QString codigo = QString::fromLatin1(reinterpret_cast<const char*>(data), qsizetype(size));
    const Gs1Leitura leitura = leGs1(codigo);
    check(leitura.elementString.has_value() == leitura.erro.isEmpty(), "either a result or a message");
    // One direction only: a code that ehCodigoGs1 recognises may still be refused with a message.
    check(ehCodigoGs1(codigo) || !leitura.elementString, "only a GS1 code gives a result");
    if (!leitura.elementString)
        return;
    const Gs1ElementString& es = *leitura.elementString;
    check(!es.campos.isEmpty(), "a result has fields");
    for (const Gs1Campo& campo : es.campos) {
        // The end may equal the code's size: a 14-character value starting at 2 needs at least 16
        // characters.
        check(campo.inicioValor + campo.tamanhoValor <= es.codigo.size(), "a value lies within the code");
        const Gs1Identificador& id = *campo.identificador;
        check(campo.tamanhoValor >= id.minimo && campo.tamanhoValor <= id.maximo, "a value has its length");
        int tamanho = 0;
        // Compares addresses, so the lookup must return the same table entry the field points to,
        // not an equal copy.
        check(identificadorGs1(es.identificador(campo), tamanho) == &id, "an identifier is in the table");
        check(es.valor(es.identificador(campo)).data() != nullptr, "a field is found by its identifier");
        check(campo.data.isValid() == formatoData(id.formato), "a date field has its date");
        check(std::isfinite(campo.quilos) && campo.quilos >= 0, "a weight is finite and not negative");
    }
    check(pesoValido(es.pesoLiquidoKg) && pesoValido(es.pesoBrutoKg), "weights are finite and not negative");
    check(dataValida(es.producao) && dataValida(es.embalagem) && dataValida(es.consumirPreferencialmente) &&
              dataValida(es.validade),
          "dates are real dates");
}
