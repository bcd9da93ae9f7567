/*
 * Looks up chambers and storage addresses with the statements of PalletSql and decides whether a
 * pallet may go to an address. The address lookups turn the first row of their result into an
 * EnderecoEncontrado, which RecusaOcupacao then judges without another query, so its answer is as
 * old as that lookup. The block and product checks take ids instead and query again. Nothing is
 * shared between calls: each query lives only inside the function that opens it.
 */
#include "EnderecoAlmoxarifado.h"

#include "PalletSql.h"
#include "platform/database/Query.h"

namespace {

// Reads the current row, so callers test isEmpty first. Both address lookups pass through here,
// which keeps their column names in step.
EnderecoEncontrado enderecoDaLinha(const norva::Query& q) {
    EnderecoEncontrado e;
    e.idEndereco = q.asFloat(QStringLiteral("ID_ENDERECO_ALMOXARIFADO"));
    e.busca = q.asString(QStringLiteral("BUSCA"));
    e.descricao = q.asString(QStringLiteral("DESCRICAO"));
    e.idDestinoAbate = q.asFloat(QStringLiteral("ID_DESTINO_ABATE"));
    // TIPO_ENDERECO stands for the whole group: a statement that selects it must select the other
    // four columns too. Without it `tipo` stays empty, and RecusaOcupacao then finds nothing to
    // refuse.
    if (q.hasField(QStringLiteral("TIPO_ENDERECO"))) {
        e.codigoCamara = q.asFloat(QStringLiteral("CODIGO_CAMARA"));
        e.tipo = q.asString(QStringLiteral("TIPO_ENDERECO"));
        e.alocado = q.asInteger(QStringLiteral("ALOCADO")) == 1;
        e.numeroPosicoes = int(q.asInteger(QStringLiteral("NUMERO_POSICOES")));
        e.palletsEnderecados = int(q.asInteger(QStringLiteral("NUMERO_PALLET_ENDERECADOS")));
    }
    return e;
}

} // namespace

std::optional<CamaraEncontrada> BuscaCamara(double codigoEmpresa, double codigoCamara) {
    norva::Query q;
    q.setSql(PalletSql::Camara());
    q.setParam(QStringLiteral("CODIGO_EMPRESA"), codigoEmpresa);
    q.setParam(QStringLiteral("CODIGO_CAMARA"), codigoCamara);
    q.open();
    if (q.isEmpty())
        return std::nullopt;
    return CamaraEncontrada{q.asFloat(QStringLiteral("ID_CAMARA")),
                            q.asFloat(QStringLiteral("CODIGO_CAMARA")),
                            q.asString(QStringLiteral("DESCRICAO"))};
}

std::optional<EnderecoEncontrado> PrimeiroEnderecoDisponivel(double codigoEmpresa, double codigoCamara) {
    norva::Query q;
    q.setSql(PalletSql::EnderecoDisponivelCamara());
    q.setParam(QStringLiteral("CODIGO_EMPRESA"), codigoEmpresa);
    q.setParam(QStringLiteral("CODIGO_CAMARA"), codigoCamara);
    q.open();
    if (q.isEmpty())
        return std::nullopt;
    return enderecoDaLinha(q);
}

std::optional<EnderecoEncontrado> BuscaEndereco(double codigoEmpresa, const QString& busca,
                                                double codigoCamara) {
    norva::Query q;
    q.setSql(PalletSql::Endereco());
    q.setParam(QStringLiteral("CODIGO_EMPRESA"), codigoEmpresa);
    q.setParam(QStringLiteral("BUSCA"), busca);
    q.setParam(QStringLiteral("CODIGO_CAMARA"), codigoCamara);
    q.open();
    if (q.isEmpty())
        return std::nullopt;
    return enderecoDaLinha(q);
}

// Tests the single address first by its pallet count, then by its allocated flag, so an address
// with both gets the message about the pallet. A collective address with 4 positions still accepts
// at 3 pallets and refuses at 4. Any other type falls through to the empty string.
QString RecusaOcupacao(const EnderecoEncontrado& e) {
    if (e.tipo == u"U" && e.palletsEnderecados > 0)
        return QStringLiteral("OPERAÇÃO NÃO PERMITIDA!\rEndereço Almoxarifado é do tipo Único e já existe um "
                              "pallet endereçado.");
    if (e.tipo == u"U" && e.alocado)
        return QStringLiteral("OPERAÇÃO NÃO PERMITIDA!\rEndereço Almoxarifado já alocado.");
    if (e.tipo == u"C" && e.palletsEnderecados >= e.numeroPosicoes)
        return QStringLiteral(
                   "OPERAÇÃO NÃO PERMITIDA!\rEndereço Almoxarifado é do tipo Coletivo com Capacidade "
                   "para %1 Pallets\re já existe(m) %2 Pallets endereçados.")
            .arg(e.numeroPosicoes)
            .arg(e.palletsEnderecados);
    return {};
}

std::optional<QString> MotivoBloqueio(double idEndereco) {
    norva::Query q;
    q.setSql(PalletSql::BloqueioEndereco());
    q.setParam(QStringLiteral("ID_ENDERECO_ALMOXARIFADO"), idEndereco);
    q.open();
    if (q.isEmpty())
        return std::nullopt;
    return q.asString(QStringLiteral("DESCRICAO"));
}

// Works in two steps: first it looks for other products at the address, then, for a pallet without
// a product of its own, whether mixing is forbidden there. `mensagem` is called once at most, just
// before false is returned.
bool ValidaMisturaProdutos(double idPallet, double idEndereco, double idCamara,
                           const std::function<void(const QString&)>& mensagem) {
    norva::Query pallet;
    pallet.setSql(
        QStringLiteral("SELECT SEQUENCIAL_PRODUTO FROM NORVA_PCP.PALLET WHERE ID_PALLET = :ID_PALLET"));
    pallet.setParam(QStringLiteral("ID_PALLET"), idPallet);
    pallet.open();
    // 0 stands for a mixed pallet, and a pallet id that finds no row ends up with the same value.
    const double produto = pallet.isEmpty() ? 0 : pallet.asFloat(QStringLiteral("SEQUENCIAL_PRODUTO"));

    norva::Query outros;
    outros.setSql(PalletSql::OutrosProdutosEndereco());
    outros.setParam(QStringLiteral("ID_CAMARA"), idCamara);
    outros.setParam(QStringLiteral("ID_ENDERECO"), idEndereco);
    outros.setParam(QStringLiteral("SEQUENCIAL_PRODUTO"), produto);
    outros.open();
    if (!outros.isEmpty()) {
        // Only the first conflicting row is reported. Code and description go in through one arg
        // call, so a percent sign followed by a digit in the code is not taken for a place marker.
        mensagem(
            QStringLiteral("Já existem %1 Pallets do Produto %2 - %3 endereçadas neste endereço, e não é "
                           "permitido misturar Produtos! Por favor, verifique!")
                .arg(outros.asInteger(QStringLiteral("QTDE_PALLETS")))
                .arg(outros.asString(QStringLiteral("CODIGO_PRODUTO")),
                     outros.asString(QStringLiteral("DESCRICAO_PRODUTO"))));
        return false;
    }
    if (produto == 0) {
        norva::Query semMistura;
        semMistura.setSql(PalletSql::EnderecoSemMistura());
        semMistura.setParam(QStringLiteral("ID_CAMARA"), idCamara);
        semMistura.setParam(QStringLiteral("ID_ENDERECO"), idEndereco);
        semMistura.open();
        if (!semMistura.isEmpty()) {
            mensagem(
                QStringLiteral("Em endereços que não permitem misturar produtos, não é permitido endereçar "
                               "pallets mistos! Por favor, verifique"));
            return false;
        }
    }
    return true;
}
