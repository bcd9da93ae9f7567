#pragma once

#include <QString>
#include <QVariant>
#include <optional>

class ContextoRecepcao;

// The exit checks of the reception screen's entry fields that need no widget: each takes what was
// typed and gives what the screen shows. A refusal is told to the operator; where the field must be
// cleared and focused the caller does it.

// A bone-in meat product typed in the product field, for the header's report item row.
struct ProdutoCarneComOsso {
    QString codigoProduto;
    QString descricao;
    double sequencialProduto = 0;
    bool utilizaRfid = false; // FORMA_MOVIMENTACAO "R"
};

// The product typed as `texto`, when it is not blank and differs from `codigoCarregado` (the report
// item's product as loaded); nullopt when there is nothing to change. A code that is not a bone-in meat
// product, or, for a composition item, not a component of the item's original product, is refused
// with its warning and norva::Abort before anything changes.
std::optional<ProdutoCarneComOsso> ValidaProdutoCarneComOsso(const ContextoRecepcao& contexto,
                                                             const QString& texto,
                                                             const QString& codigoCarregado);

// The description of the return reason typed as `texto`, "-" when blank; nullopt after the warning
// when there is no such reason.
std::optional<QString> DescricaoMotivo(const QString& texto);

// The description of the label language typed as `texto`, "< Nenhum >" when blank; blank after the
// warning when there is no such language.
QString DescricaoIdioma(const QString& texto);

// Whether `idDestino` is an active destination of the kind the workstation offers: with a chamber
// when it addresses chambers (`permiteEnderecarCamara` 1), else without one.
bool DestinoValido(const QVariant& idDestino, int permiteEnderecarCamara);
