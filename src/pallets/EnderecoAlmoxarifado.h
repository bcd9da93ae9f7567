#pragma once

#include <QString>
#include <functional>
#include <optional>

// The chambers and storage addresses of the current company as the pallet addressing sees them,
// and the rules an address puts on the pallets that stand there.

struct CamaraEncontrada {
    double idCamara = 0;
    double codigoCamara = 0;
    QString descricao;
};

struct EnderecoEncontrado {
    double idEndereco = 0;
    QString busca;
    QString descricao;
    double codigoCamara = 0;
    QString tipo; // "U" single, "C" collective, "L" without limit
    bool alocado = false;
    int numeroPosicoes = 0;
    int palletsEnderecados = 0;
    // The market the address is kept for (its ID_DESTINO_ABATE); 0: any market.
    double idDestinoAbate = 0;
};

// The active chamber of that code that has an address in a warehouse of `codigoEmpresa`.
std::optional<CamaraEncontrada> BuscaCamara(double codigoEmpresa, double codigoCamara);
// The first available address of the chamber (by description): active, not blocked, and single and
// free, or without limit, or collective with a free position.
std::optional<EnderecoEncontrado> PrimeiroEnderecoDisponivel(double codigoEmpresa, double codigoCamara);
// The active address whose code is `busca`, in chamber `codigoCamara` (0: any chamber).
std::optional<EnderecoEncontrado> BuscaEndereco(double codigoEmpresa, const QString& busca,
                                                double codigoCamara);
// Why the address may not take one more pallet ("OPERAÇÃO NÃO PERMITIDA!..."); empty when it may.
QString RecusaOcupacao(const EnderecoEncontrado& endereco);
// The reason of the newest block of a blocked address; nullopt when it is not blocked.
std::optional<QString> MotivoBloqueio(double idEndereco);

// Whether the pallet may stand at the address (0: at any address of the chamber) as far as addresses
// of one product go; an address is checked on its own, whatever chamber the operator gave. `mensagem`
// gets the refusal.
bool ValidaMisturaProdutos(double idPallet, double idEndereco, double idCamara,
                           const std::function<void(const QString&)>& mensagem);
