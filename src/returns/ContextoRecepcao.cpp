/*
 * Loads, in one pass, the rows and parameters that the reception of a report item works from. The
 * steps build on each other: the lot's row gives the report, the report gives its items and its
 * own company, and the company and workstation passed in select the parameters. A lot or item that
 * cannot be found ends the load with an exception.
 */
#include "ContextoRecepcao.h"

#include "DevolucaoSql.h"
#include "RecepcaoSql.h"
#include "session/SharedRoutines.h"

#include <stdexcept>

// When this throws, the members filled after that point keep their former values, so the context
// must not be used.
void ContextoRecepcao::Carrega(double empresa, double idLoteDevolucao, double idItemBoletim,
                               const QString& terminal) {
    codigoEmpresa = empresa;
    nomeTerminal = terminal;

    lote.setSql(DevolucaoSql::ListaEntradas());
    lote.setParam(QStringLiteral("CODIGO_EMPRESA"), codigoEmpresa);
    // The lot has to be found whatever its state or date, because a row filtered out here would
    // end in the exception of posiciona.
    for (const char* estado : {"ABERTOS", "ENCERRADOS", "FINALIZADOS"})
        lote.setParam(QLatin1String(estado), 1);
    lote.setParam(QStringLiteral("FILTRA_PEDIDO"), 0);
    lote.setParam(QStringLiteral("DATA_INICIAL"), QVariant());
    lote.setParam(QStringLiteral("DATA_FINAL"), QVariant());
    lote.open();
    posiciona(lote, QStringLiteral("ID_LOTE_DEVOLUCAO"), idLoteDevolucao);

    itemBoletim.setSql(DevolucaoSql::ItensBoletimDetalhe());
    itemBoletim.setParam(QStringLiteral("ID_BOLETIM_OCORRENCIA_DEV"),
                         lote.value(QStringLiteral("ID_BOLETIM_OCORRENCIA_DEV")));
    itemBoletim.open();
    posiciona(itemBoletim, QStringLiteral("ID_BOLETIM_OCORRENCIA_DEV_ITEM"), idItemBoletim);

    // Read separately because the report's company may differ from codigoEmpresa; a value that is
    // no number becomes 0.
    codigoEmpresaBoletim =
        RetornaCampo(QStringLiteral("NORVA_VEN.BOLETIM_OCORRENCIA_DEV"), QStringLiteral("CODIGO_EMPRESA"),
                     QStringLiteral("ID_BOLETIM_OCORRENCIA_DEV"),
                     lote.value(QStringLiteral("ID_BOLETIM_OCORRENCIA_DEV")))
            .toLongLong();
    versaoControleEstoque = RetornaConfiguracao(QStringLiteral("VERSAO_CONTROLE_ESTOQUE")).toInt();
    parametroPeriferico = RetornaParametrizacaoPeriferico(int(codigoEmpresa), nomeTerminal);

    Q_ParametrosVenda.setSql(RecepcaoSql::ParametrosVenda());
    Q_ParametrosVenda.setParam(QStringLiteral("CODIGO_EMPRESA"), codigoEmpresa);
    Q_ParametrosVenda.open();

    // This query is local, so its two values are copied into members before it goes away.
    norva::Query tara;
    tara.setSql(RecepcaoSql::ParametrosVendaTara());
    tara.setParam(QStringLiteral("CODIGO_EMPRESA"), codigoEmpresa);
    tara.open();
    v_tara_recepcao = tara.asString(QStringLiteral("TARA_RECEPCAO"));
    vArredondaPesoGancheira = int(tara.asInteger(QStringLiteral("ARREDONDA_PESO_GANCHEIRA")));

    Q_ParametroNumeroEtiqueta.setSql(RecepcaoSql::ParametroNumeroEtiqueta());
    Q_ParametroNumeroEtiqueta.setParam(QStringLiteral("CODIGO_EMPRESA"), codigoEmpresa);
    Q_ParametroNumeroEtiqueta.open();
}

// Walks the rows from the first and stops on the first match, leaving the query there for later
// reads. Comparing doubles with == is exact for whole-number keys up to 2^53.
void ContextoRecepcao::posiciona(norva::Query& q, const QString& chave, double valor) {
    for (q.first(); !q.eof(); q.next())
        if (q.asFloat(chave) == valor)
            return;
    // The 'f' format with no decimals keeps a long key readable: 1234567 would otherwise appear as
    // 1.23457e+06.
    throw std::invalid_argument(
        QStringLiteral("%1 %2 not found").arg(chave, QString::number(valor, 'f', 0)).toStdString());
}
