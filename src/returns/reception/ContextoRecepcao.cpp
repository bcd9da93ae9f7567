/*
 * Loads in one pass the rows and parameters that the reception of one report item works from.
 * Carrega runs top down and later steps take their keys from earlier ones: the lot row gives the
 * report id, the report item gives the product, the device row decides which destinations are
 * asked for, and the sales and pallet layout rows give the layouts for the graphics packages.
 * recebeProduto later replaces just the four product fields, leaving itemBoletim on the row as
 * loaded. A lot or report item that is not found ends the load with an exception, with the fields
 * set up to that point already changed.
 */
#include "ContextoRecepcao.h"

#include "RecepcaoSql.h"
#include "returns/entry/DevolucaoSql.h"
#include "session/SharedRoutines.h"

#include <QCoreApplication>
#include <stdexcept>
#include <utility>

void ContextoRecepcao::Carrega(double empresa, double idLoteDevolucao, double idItemBoletim,
                               const QString& terminal) {
    codigoEmpresa = empresa;
    nomeTerminal = terminal;

    // No lot id goes into this query: it is opened with the list's own filters, and the wanted lot
    // is then searched for among the rows it returns.
    lote.setSql(DevolucaoSql::ListaEntradas());
    lote.setParam(QStringLiteral("CODIGO_EMPRESA"), codigoEmpresa);
    for (const char* estado : {"ABERTOS", "ENCERRADOS", "FINALIZADOS"})
        lote.setParam(QLatin1String(estado), 1);
    lote.setParam(QStringLiteral("FILTRA_PEDIDO"), 0);
    lote.setParam(QStringLiteral("DATA_INICIAL"), QVariant());
    lote.setParam(QStringLiteral("DATA_FINAL"), QVariant());
    lote.open();
    // Must come before the report items are read: their query, the report's company and the
    // default warehouse all take ID_BOLETIM_OCORRENCIA_DEV from the row this leaves current.
    posiciona(lote, QStringLiteral("ID_LOTE_DEVOLUCAO"), idLoteDevolucao);

    itemBoletim.setSql(DevolucaoSql::ItensBoletimDetalhe());
    itemBoletim.setParam(QStringLiteral("ID_BOLETIM_OCORRENCIA_DEV"),
                         lote.value(QStringLiteral("ID_BOLETIM_OCORRENCIA_DEV")));
    itemBoletim.open();
    posiciona(itemBoletim, QStringLiteral("ID_BOLETIM_OCORRENCIA_DEV_ITEM"), idItemBoletim);
    sequencialProduto = itemBoletim.value(QStringLiteral("SEQUENCIAL_PRODUTO"));
    codigoProduto = itemBoletim.asString(QStringLiteral("CODIGO_PRODUTO"));
    descricaoProduto = itemBoletim.asString(QStringLiteral("DESC_PRODUTO"));
    produtoPorRfid = itemBoletim.asString(QStringLiteral("FORMA_MOVIMENTACAO")) == u"R";

    codigoEmpresaBoletim =
        RetornaCampo(QStringLiteral("NORVA_VEN.BOLETIM_OCORRENCIA_DEV"), QStringLiteral("CODIGO_EMPRESA"),
                     QStringLiteral("ID_BOLETIM_OCORRENCIA_DEV"),
                     lote.value(QStringLiteral("ID_BOLETIM_OCORRENCIA_DEV")))
            .toLongLong();
    versaoControleEstoque = RetornaConfiguracao(QStringLiteral("VERSAO_CONTROLE_ESTOQUE")).toInt();
    parametroPeriferico = RetornaParametrizacaoPeriferico(int(codigoEmpresa), nomeTerminal);

    qryParametroBalancaLeitor.setSql(RecepcaoSql::ParametroBalancaLeitor());
    qryParametroBalancaLeitor.setParam(QStringLiteral("ESTACAO"), nomeTerminal);
    qryParametroBalancaLeitor.setParam(QStringLiteral("CODIGO_EMPRESA"), codigoEmpresa);
    qryParametroBalancaLeitor.open();
    // Without a device row the column is not read and the value is 0, so Destinos further down is
    // called with false, as it is for any value other than 1.
    permite_enderecar_camara =
        EstacaoParametrizada()
            ? int(qryParametroBalancaLeitor.asInteger(QStringLiteral("PERMITE_ENDERECAR_CAMARA")))
            : 0;

    Q_ParametrosVenda.setSql(RecepcaoSql::ParametrosVenda());
    Q_ParametrosVenda.setParam(QStringLiteral("CODIGO_EMPRESA"), codigoEmpresa);
    Q_ParametrosVenda.open();

    norva::Query tara;
    tara.setSql(RecepcaoSql::ParametrosVendaTara());
    tara.setParam(QStringLiteral("CODIGO_EMPRESA"), codigoEmpresa);
    tara.open();
    v_tara_recepcao = tara.asString(QStringLiteral("TARA_RECEPCAO"));
    vArredondaPesoGancheira = int(tara.asInteger(QStringLiteral("ARREDONDA_PESO_GANCHEIRA")));

    Q_ParametroNumeroEtiqueta.setSql(RecepcaoSql::ParametroNumeroEtiqueta());
    Q_ParametroNumeroEtiqueta.setParam(QStringLiteral("CODIGO_EMPRESA"), codigoEmpresa);
    Q_ParametroNumeroEtiqueta.open();

    Q_Destino.setSql(RecepcaoSql::Destinos(permite_enderecar_camara == 1));
    Q_Destino.setParam(QStringLiteral("EMP1"), codigoEmpresa);
    Q_Destino.open();

    // Looked up with the report item's own code and the extra condition on the classification.
    // recebeProduto does not touch it, so it keeps describing the product as loaded.
    v_produtoCarneComOsso = RetornaCampo(
        QStringLiteral("NORVA_VEN.PRODUTO"), QStringLiteral("descricao"), QStringLiteral("codigo_produto"),
        itemBoletim.value(QStringLiteral("CODIGO_PRODUTO")), QStringLiteral("tipo_classificacao = 'CCO'"));

    norva::Query almoxarifado;
    almoxarifado.setSql(RecepcaoSql::AlmoxarifadoPadrao());
    almoxarifado.setParam(QStringLiteral("ID_BOLETIM_OCORRENCIA_DEV"),
                          lote.value(QStringLiteral("ID_BOLETIM_OCORRENCIA_DEV")));
    almoxarifado.open();
    // A report without a default warehouse is no error: both fields simply keep what they held,
    // which is empty on a new context.
    if (!almoxarifado.isEmpty()) {
        almoxarifadoPadrao = almoxarifado.asString(QStringLiteral("CODIGO_ALMOXARIFADO"));
        nomeAlmoxarifadoPadrao = almoxarifado.asString(QStringLiteral("NOME"));
    }

    Q_Layout.setSql(RecepcaoSql::Layout());
    Q_Layout.setParam(QStringLiteral("CODIGO_EMPRESA"), codigoEmpresa);
    Q_Layout.open();

    // Q_GRF gets no parameter of its own, so the layouts are stored under 33 before it opens.
    // Clearing first keeps the layouts of an earlier load out of the list.
    LimpaClausulaIn(33);
    for (double layout : layoutsEtiquetas())
        GravaClausulaIn(33, layout);
    Q_GRF.setSql(RecepcaoSql::Grf());
    Q_GRF.open();

    permissaoCodigoBarrasManual = PermiteCodigoBarrasManual();
}

// The four fields change together, so that the sequence, code, description and RFID flag describe
// the same product.
void ContextoRecepcao::recebeProduto(const ProdutoCarneComOsso& produto) {
    sequencialProduto = produto.sequencialProduto;
    codigoProduto = produto.codigoProduto;
    descricaoProduto = produto.descricao;
    produtoPorRfid = produto.utilizaRfid;
}

// Returns at most two ids, the receiving layout first: with 12 there and no pallet layout the list
// is {12}, with both null it is empty. Equal ids are not merged. Q_ParametrosVenda and Q_Layout
// must already be open, as they are when Carrega calls this.
QList<double> ContextoRecepcao::layoutsEtiquetas() const {
    QList<double> layouts;
    // A layout the plant has not set has no packages.
    const std::pair<const norva::Query*, const char*> colunas[] = {
        {&Q_ParametrosVenda, "ID_LAYOUT_TESTEIRA_RECEPCAO"}, {&Q_Layout, "LAYOUT_PALLET_HOMOGENEO"}};
    for (const auto& [query, coluna] : colunas)
        if (!query->isNull(QLatin1String(coluna)))
            layouts.append(query->asFloat(QLatin1String(coluna)));
    return layouts;
}

// Only the value 1 grants the permission; a null or non-numeric value converts to 0 and refuses
// it.
bool ContextoRecepcao::PermiteCodigoBarrasManual() {
    return RetornaCampo(QStringLiteral("NORVA_RH.FUNCIONARIO"), QStringLiteral("CODBAR_MANUAL_DEV_FISICA"),
                        QStringLiteral("USERNAME"), RetornaUsuario())
               .toInt() == 1;
}

// Walks the rows from the first and returns with the cursor on the first match, which is what lets
// the caller read the row straight after. The keys are compared as doubles, which is exact for
// whole numbers up to 2^53. The message prints the key without decimals, for example
// "ID_LOTE_DEVOLUCAO 57 não encontrado."
void ContextoRecepcao::posiciona(norva::Query& q, const QString& chave, double valor) {
    for (q.first(); !q.eof(); q.next())
        if (q.asFloat(chave) == valor)
            return;
    throw std::invalid_argument(QCoreApplication::translate("ContextoRecepcao", "%1 %2 não encontrado.")
                                    .arg(chave, QString::number(valor, 'f', 0))
                                    .toStdString());
}
