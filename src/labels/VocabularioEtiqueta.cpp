/*
 * Builds the parameter list for a layout's data query out of a label request. A table pairs each
 * name with its type and a function that yields the value; only the functions of declared names
 * are called, so a layout that does not ask for the machine or the company costs no lookup for it.
 * Entries common to both layout types come first, then those for template layouts and for internal
 * labels. The request's additional parameters are added last, by a separate path.
 */
#include "VocabularioEtiqueta.h"

#include "session/SharedRoutines.h"

#include <functional>

namespace {

// The company of the request's production line, or the request's own company.
QVariant EmpresaDaEtiqueta(const TEtiqueta& e, TTipoLayout tipo) {
    // Zero means the request has no production line.
    if (e.idLinhaProducao == 0)
        return e.codigoEmpresa;
    const QVariant daLinha =
        RetornaCampo(QStringLiteral("NORVA_PCP.LINHA_PRODUCAO"), QStringLiteral("CODIGO_EMPRESA"),
                     QStringLiteral("ID_LINHA_PRODUCAO"), e.idLinhaProducao);
    // Only record layouts fall back to the request's company when the line has none; a template
    // layout receives the null.
    if (daLinha.isNull() && tipo == TTipoLayout::Registro)
        return e.codigoEmpresa;
    return daLinha;
}

// The station name is upper-cased on both sides, so its case does not matter. The id is turned
// into text because MAQUINA is a string parameter.
QVariant MaquinaDaEstacao() {
    return RetornaCampo(QStringLiteral("NORVA_PCP.PARAMETRO_BALANCA"), QStringLiteral("ID_PARAMETRO_BALANCA"),
                        QStringLiteral("UPPER(ESTACAO)"), RetornaNomeEstacao().toUpper())
        .toString();
}

// `valor` delays the work until the name is known to be declared. The functions capture the
// request and locals by reference, so an entry must not outlive the call that builds it.
struct Entrada {
    const char* nome;
    TTipoDados tipo;
    std::function<QVariant()> valor;
};

} // namespace

void MontaParametrosEtiqueta(TParametrosEtiquetaList& lista, const TEtiqueta& e, TTipoLayout tipo,
                             const QStringList& declarados, int quantidadeEtiquetasInternas) {
    const bool modelo = tipo == TTipoLayout::Modelo;
    // The internal label flag counts only for template layouts; a record layout ignores it.
    const bool interna = modelo && e.etiquetaInterna;
    const auto empresa = [&e, tipo] { return EmpresaDaEtiqueta(e, tipo); };
    // Record layouts get the validity cut to the start of its day, so 14:30 becomes 00:00.
    // Template layouts keep the time, and an invalid date passes unchanged because it has no day
    // to start.
    const QVariant dataValidade = modelo || !e.dataValidade.isValid()
                                      ? QVariant(e.dataValidade)
                                      : QVariant(e.dataValidade.date().startOfDay());

    // Some names share a value: PESO and PESO_LIQUIDO are both the net weight. EMPRESA_CONECTADA
    // comes from RetornaEmpresa and not from the request, so it may differ from CODIGO_EMPRESA.
    std::vector<Entrada> entradas = {
        {"ID_LOTE_ENTRADA", ftFloat, [&] { return e.idLoteEntrada; }},
        {"NUMERO_CAIXA", ftString, [&] { return QVariant(e.numeroCaixa); }},
        {"ID_IDIOMA", ftFloat, [&] { return e.idIdioma; }},
        {"MAQUINA", ftString, MaquinaDaEstacao},
        {"DATA_IMPRESSA", ftDateTime, [&] { return QVariant(e.dataImpressa); }},
        {"DATA_PRODUCAO", ftDateTime, [&] { return QVariant(e.dataProducao); }},
        {"PESO", ftFloat, [&] { return QVariant(e.pesoLiquido); }},
        {"NUMERO_LOTE", ftFloat, [&] { return QVariant(e.numeroLote); }},
        {"DATA_VALIDADE", ftDateTime, [&] { return dataValidade; }},
        {"QUANTIDADE", ftFloat, [&] { return QVariant(e.qtdPC); }},
        {"CODIGO_PRODUTO", ftString, [&] { return QVariant(e.codigoProduto); }},
        {"TARA_CAIXA", ftFloat, [&] { return QVariant(e.taraCaixa); }},
        {"TARA_EMBALAGEM", ftFloat, [&] { return QVariant(e.taraEmbalagem); }},
        {"PESO_BRUTO", ftFloat, [&] { return QVariant(e.pesoBruto); }},
        {"PESO_LIQUIDO", ftFloat, [&] { return QVariant(e.pesoLiquido); }},
        {"SEQUENCIAL_PRODUTO", ftFloat, [&] { return QVariant(e.sequencialProduto); }},
        {"CODIGO_EMPRESA", ftFloat, empresa},
        {"CLIENTE", ftFloat, [&] { return e.codigoCliente; }},
        {"CODIGO_FABRICA", ftString, [&] { return QVariant(e.codigoFabricaCodBar); }},
        {"PRODUTO_SIMILAR", ftString, [&] { return e.codigoProdutoSimilar; }},
        {"SEQUENCIAL_PRODUTO_SIMILAR", ftFloat, [&] { return e.sequencialProdutoSimilar; }},
        {"ID_CARCACA_PESAGEM", ftFloat, [&] { return e.idCarcacaPesagem; }},
        {"CRACHA", ftString, [&] { return QVariant(e.cracha); }},
        {"DATA_ABATE", ftDateTime, [&] { return e.dataAbate; }},
        {"EMPRESA_CONECTADA", ftFloat, RetornaEmpresa},
        {"ID_PALLET", ftFloat, [&] { return e.idPallet; }},
        {"ID_GANCHEIRA", ftFloat, [&] { return e.idGancheira; }},
        {"BANDA", ftInteger, [&] { return QVariant(e.banda); }},
    };
    // For internal labels EMPRESA carries the product code as text; elsewhere it is the company,
    // as a number. The name must be entered once only, hence the two branches.
    if (interna)
        entradas.push_back({"EMPRESA", ftString, [&] { return QVariant(e.codigoProduto); }});
    else
        entradas.push_back({"EMPRESA", ftFloat, empresa});
    if (modelo) {
        entradas.push_back({"DATA", ftDateTime, [&] { return QVariant(e.dataProducao); }});
        entradas.push_back({"RASTREABILIDADE", ftString, [&] { return QVariant(e.rastreabilidade); }});
        entradas.push_back({"ID_TABELA_PCP", ftFloat, [&] { return e.idTabelaPcp; }});
        entradas.push_back({"ID_ITEM_TABELA_PCP", ftFloat, [&] { return e.idItemTabelaPcp; }});
    }
    if (interna) {
        // REPRESENTANTE and QUANTIDADE_ETIQUETAS both carry this count.
        const auto quantidade = [quantidadeEtiquetasInternas] {
            return QVariant(quantidadeEtiquetasInternas);
        };
        entradas.push_back({"REPRESENTANTE", ftInteger, quantidade});
        entradas.push_back({"QUANTIDADE_ETIQUETAS", ftInteger, quantidade});
        entradas.push_back(
            {"CODIGO_BARRA", ftString, [&] { return QVariant(e.codigoBarrasEtiquetaInterna); }});
    }

    for (const Entrada& entrada : entradas) {
        const QString nome = QString::fromLatin1(entrada.nome);
        // The parameter is added with the table's spelling, even when the query declares it in
        // another case.
        if (declarados.contains(nome, Qt::CaseInsensitive))
            lista.Add(nome, entrada.valor(), entrada.tipo);
    }

    // These skip the check against `declarados` and all go in as strings, so whoever fills them
    // decides which names the query receives.
    if (modelo)
        for (const auto& [nome, valor] : e.parametrosAdicionais)
            lista.Add(nome, valor, ftString);
}
