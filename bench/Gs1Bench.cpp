// GS1 element strings parsed per second on one core: box and pallet labels as a scanner sends them,
// with group separators, and in the bracketed form.
#include "BenchSupport.h"
#include "gs1/Gs1ElementString.h"

#include <chrono>
#include <cstdio>
#include <vector>

int main() {
    constexpr int codes = 2'000'000;
    std::vector<QString> labels;
    for (const char* label : {"]C10107891234567895310200125011261201"
                              "10LOTE42|21000123",
                              "]C10107891234567895310301234513261130"
                              "10L7|7030076SIF1234",
                              "]d2010789123456789515270131|3102000990",
                              "]C100007891234000000019021789123456789237"
                              "40|400PED5001",
                              "(01)07891234567895(3102)001250(15)270131(10)LOTE42(21)987"}) {
        QString code = QString::fromLatin1(label);
        code.replace(u'|', QChar(0x1D));
        labels.push_back(code);
    }
    double kg = 0;
    int refused = 0;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < codes; ++i) {
        const Gs1Leitura leitura = leGs1(labels[std::size_t(i) % labels.size()]);
        if (leitura.elementString)
            kg += leitura.elementString->pesoLiquidoKg.value_or(0);
        else
            ++refused;
    }
    const double seconds = norva::bench::secondsSince(start);
    norva::bench::report("gs1_codes_per_s", codes / seconds, "codes/s");
    norva::bench::report("gs1_net_kg_read", kg, "kg");
    if (refused > 0)
        std::puts("a bench code was refused");
    return refused > 0 ? 1 : 0;
}
