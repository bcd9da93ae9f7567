// GS1 codes parsed per second on one core: box and pallet labels as a scanner sends them, element
// strings with group separators and in the bracketed form, then Digital Link URIs of 2D codes.
#include "BenchSupport.h"
#include "gs1/Gs1ElementString.h"

#include <chrono>
#include <cstdio>
#include <initializer_list>
#include <vector>

namespace {

// Turns '|' into the group separator, which ends an element of variable length:
// "10LOTE42|21000123" is lot LOTE42, then serial 000123. A hex escape inside the literals would
// swallow the digits after it.
std::vector<QString> codigos(std::initializer_list<const char*> textos) {
    std::vector<QString> todos;
    for (const char* texto : textos) {
        QString codigo = QString::fromLatin1(texto);
        codigo.replace(u'|', QChar(0x1D));
        todos.push_back(codigo);
    }
    return todos;
}

// Parses `codes` codes taken in turn from `labels`; false when one is refused.
bool mede(const char* nome, const std::vector<QString>& labels, double& kg) {
    // The labels take turns, so each of five is parsed 400,000 times. `labels` must not be empty,
    // as its size is the divisor.
    constexpr int codes = 2'000'000;
    int refused = 0;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < codes; ++i) {
        // An absent elementString marks a refused code. Labels without a net weight, such as the
        // pallet label, add 0.
        const Gs1Leitura leitura = leGs1(labels[std::size_t(i) % labels.size()]);
        if (leitura.elementString)
            kg += leitura.elementString->pesoLiquidoKg.value_or(0);
        else
            ++refused;
    }
    // The rate is reported even when codes were refused; the return value carries the failure.
    norva::bench::report(nome, codes / norva::bench::secondsSince(start), "codes/s");
    if (refused > 0)
        std::printf("%s: a bench code was refused\n", nome);
    return refused == 0;
}

} // namespace

int main() {
    double kg = 0;
    // The last digit of 310x gives the decimals: 3102 with 001250 is 12.50 kg, 3103 with 012345 is
    // 12.345 kg.
    const bool elementStrings = mede("gs1_codes_per_s",
                                     codigos({"]C10107891234567895310200125011261201"
                                              "10LOTE42|21000123",
                                              "]C10107891234567895310301234513261130"
                                              "10L7|7030076SIF1234",
                                              "]d2010789123456789515270131|3102000990",
                                              "]C100007891234000000019021789123456789237"
                                              "40|400PED5001",
                                              "(01)07891234567895(3102)001250(15)270131(10)LOTE42(21)987"}),
                                     kg);
    // These add percent escapes (L%32612 is L2612), a GTIN of 13 digits, an upper-case scheme and
    // host, and a query parameter that is no GS1 element.
    const bool uris = mede(
        "digital_link_per_s",
        codigos({"https://id.gs1.org/01/07891234000019/10/L2612/21/00010021"
                 "?3103=020300&11=261205&17=270131&7030=0761234",
                 "https://rastreio.norva.example/caixa/01/7891234000019/10/L%32612/21/00010026"
                 "?3103=020450&11=261205&7007=261203&7030=076%31234",
                 "]d1https://id.gs1.org/01/07891234567895/21/000123?3102=001250&15=270131&linkType=gs1:pip",
                 "]Q1HTTPS://ID.GS1.ORG/01/07891234567895/22/C1/10/LOTE42/21/987?3202=002205&7006=261130"}),
        kg);
    // Printing the sum gives the parsed weights a use, so the work cannot be optimised away.
    norva::bench::report("gs1_net_kg_read", kg, "kg");
    // Both measurements have run by now, so a refusal in the first still leaves the figures of the
    // second.
    return elementStrings && uris ? 0 : 1;
}
