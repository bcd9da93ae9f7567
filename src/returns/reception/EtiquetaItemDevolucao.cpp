/*
 * Decides whether a returned item's box label is to be printed, checks the language typed for it
 * and builds the print request. DeveImprimirEtiqueta has to run first for the product, because it
 * leaves in vIdLayoutEtiqueta the layout that ImprimeEtiquetaItem puts in the request.
 * IdiomaEtiqueta stands apart: it is static, and the request takes its language from the stored
 * box row, not from the typed code.
 */
#include "EtiquetaItemDevolucao.h"

#include "ContextoRecepcao.h"
#include "RecepcaoSql.h"
#include "labels/GeraEtiquetaTesteira.h"
#include "platform/core/Dialogs.h"

#include <QCoreApplication>

// The layout is worked out whatever the answer: with a layout of 40 and no label asked for,
// vIdLayoutEtiqueta becomes 40 and the result is false. The open test comes first because before
// the first call there is no row to compare with.
bool EtiquetaItemDevolucao::DeveImprimirEtiqueta(double sequencialProduto, bool imprimirEtiqueta,
                                                 const QString& portaImpressora) {
    // LocalizaLinhaProduto: read again only for another product.
    if (!Q_LinhaProduto.isOpen() ||
        Q_LinhaProduto.asFloat(QStringLiteral("SEQUENCIAL_PRODUTO")) != sequencialProduto) {
        Q_LinhaProduto.setSql(RecepcaoSql::LinhaProduto());
        Q_LinhaProduto.setParam(QStringLiteral("SEQUENCIAL_PRODUTO"), sequencialProduto);
        Q_LinhaProduto.open();
    }
    const QString coluna = Q_LinhaProduto.asString(QStringLiteral("ORIGEM")) == u"T"
                               ? QStringLiteral("ID_LAYOUT_TENDAL_RECEPCAO")
                               : QStringLiteral("ID_LAYOUT_TESTEIRA_RECEPCAO");
    // Null is tested apart from the value so that 0 can stand for "no layout", which
    // ImprimeEtiquetaItem checks for.
    const bool semLayout = m_contexto.Q_ParametrosVenda.isNull(coluna);
    vIdLayoutEtiqueta = semLayout ? 0 : m_contexto.Q_ParametrosVenda.asFloat(coluna);
    return imprimirEtiqueta && !portaImpressora.trimmed().isEmpty() && !semLayout;
}

std::optional<int> EtiquetaItemDevolucao::IdiomaEtiqueta(const QString& codigo) {
    auto& dialogs = norva::Dialogs::instance();
    bool numero = false;
    // Blank text, "1a" or a number too large for an int leaves numero false, while " 3 " is
    // trimmed and read as 3.
    const int idIdioma = codigo.trimmed().toInt(&numero);
    if (!numero) {
        dialogs.messageBox(
            QCoreApplication::translate("EtiquetaItemDevolucao",
                                        "Problemas ao localizar o Idioma da Etiqueta a ser Impressa!"),
            QCoreApplication::translate("EtiquetaItemDevolucao", ".:: Erro ::."), norva::Dialogs::Icon::Error,
            norva::Dialogs::Ok);
        return std::nullopt;
    }
    norva::Query idioma;
    idioma.setSql(QStringLiteral("SELECT ID_IDIOMA FROM NORVA_PCP.IDIOMA WHERE ID_IDIOMA = :ID_IDIOMA"));
    idioma.setParam(QStringLiteral("ID_IDIOMA"), idIdioma);
    idioma.open();
    if (idioma.isEmpty()) {
        dialogs.messageBox(QCoreApplication::translate("EtiquetaItemDevolucao",
                                                       "Idioma da Etiqueta a ser Impressa não localizado!"),
                           QCoreApplication::translate("EtiquetaItemDevolucao", ".:: Advertência ::."),
                           norva::Dialogs::Icon::Error, norva::Dialogs::Ok);
        return std::nullopt;
    }
    return idIdioma;
}

void EtiquetaItemDevolucao::ImprimeEtiquetaItem(double idItemLoteDevolucao,
                                                const QString& portaImpressora) const {
    norva::Query caixa;
    caixa.setSql(RecepcaoSql::CaixaRecepcionada());
    caixa.setParam(QStringLiteral("ID_ITEM_LOTE_DEVOLUCAO"), idItemLoteDevolucao);
    caixa.open();
    auto& dialogs = norva::Dialogs::instance();
    // This refusal and the next one only warn and return: the label is skipped, and the caller
    // gets no exception and no result to test.
    if (caixa.isEmpty()) {
        dialogs.warning(
            QCoreApplication::translate("EtiquetaItemDevolucao", "Etiqueta recém criada não localizada !!!"));
        return;
    }
    if (vIdLayoutEtiqueta == 0) {
        dialogs.warning(QCoreApplication::translate(
            "EtiquetaItemDevolucao",
            "É necessário configurar o Layout de Etiqueta no Cadastro de \"Parâmetros de Vendas\"!!!"));
        return;
    }
    TEtiqueta etq; // the lot steps stay off: the server created the lot with the item
    etq.imprimeTesteira = true;
    etq.qtdEtiquetas = 1;
    etq.idLoteEntrada = caixa.value(QStringLiteral("ID_LOTE_ENTRADA"));
    etq.numeroCaixa = caixa.asString(QStringLiteral("NUMERO_CAIXA"));
    etq.codigoEmpresa = caixa.value(QStringLiteral("CODIGO_EMPRESA"));
    etq.idIdioma = caixa.value(QStringLiteral("ID_IDIOMA"));
    // Comes from the last DeveImprimirEtiqueta call, not from the item, so a call for another
    // product in between would change the layout printed.
    etq.idLayoutImpressao = vIdLayoutEtiqueta;
    etq.portaImpressora = portaImpressora.trimmed();
    etq.usaSpoolImpressora = m_contexto.parametroPeriferico.UsaSpoolImpressaoEtiqueta;
    etq.Tela = tela;
    TGeraEtiquetaTesteira::CriarEtq(etq, false);
}
