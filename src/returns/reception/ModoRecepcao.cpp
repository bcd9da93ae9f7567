/*
 * Holds the rules of the three reception modes, scale, label and manual: which one a product
 * starts in, which may be chosen and what the screen offers in each. The context is only read
 * here; the caller gets back a state or a mode to apply. ModoInicial and RestringeModo test the
 * same product flag, so a product without bar code starts in scale mode and is kept there.
 */
#include "ModoRecepcao.h"

#include "ContextoRecepcao.h"
#include "platform/core/Dialogs.h"
#include "platform/core/EventGuard.h"

#include <QCoreApplication>

namespace ModoRecepcao {

namespace {

bool produtoSemCodigoBarras(const ContextoRecepcao& contexto) {
    return contexto.itemBoletim.asInteger(QStringLiteral("PRODUTO_SEM_COD_BARRA")) == 1;
}

} // namespace

Estado EstadoDoModo(QChar modo, const ContextoRecepcao& contexto) {
    const TParametrizacaoPeriferico& periferico = contexto.parametroPeriferico;
    // Each branch sets only what differs in its mode; whatever it leaves out keeps the default
    // that Estado gives it.
    Estado e;
    e.pesagemAutomaticaHabilitada = modo == Balanca && periferico.protocoloBalancaPrix != 1;
    e.painelCodigoBarras = modo == Etiqueta && periferico.TipoLeitor == QStringLiteral("L");
    e.gancheiraHabilitada = modo != Etiqueta;
    if (modo == Etiqueta) {
        // The macro only marks the text for translation and leaves it in Portuguese; it must be
        // translated under this same context when shown.
        e.tituloGrade = QT_TRANSLATE_NOOP("TF_DevolucaoEntradaFisicaDetalheProduto", "Etiquetas");
        e.desmarcaPesagemAutomatica = true;
        e.leitorAberto = true;
        e.totais = true;
        e.caixaHabilitada = contexto.versaoControleEstoque != 2;
        e.etiquetaPallet = true;
    } else if (modo == Balanca) {
        e.tituloGrade = QT_TRANSLATE_NOOP("TF_DevolucaoEntradaFisicaDetalheProduto", "Pesagens");
        e.painelBalanca = true;
        e.quantidadeEntrada =
            contexto.itemBoletim.asInteger(QStringLiteral("INFORMAR_QUANTIDADE_PECAS")) == 1;
        // Follows the quantity field: when the item does not ask for a number of pieces, both stay
        // off.
        e.quantidadeInicialUm = e.quantidadeEntrada;
        e.totais = true;
    } else {
        // Takes any mode that is neither label nor scale, not just Manual.
        e.tituloGrade = QT_TRANSLATE_NOOP("TF_DevolucaoEntradaFisicaDetalheProduto", "Itens");
        e.desmarcaPesagemAutomatica = true;
        e.pesoEntrada = true;
        e.quantidadeEntrada = true;
        e.limpaCaixa = true;
    }
    return e;
}

QChar ModoInicial(const ContextoRecepcao& contexto) {
    return produtoSemCodigoBarras(contexto) ? QChar(Balanca) : QChar(Etiqueta);
}

// Returns the mode to use, which may differ from the one asked for, so the caller must apply the
// result. The product flag is tested before the stock version: with version 2 and a product
// without bar code, asking for Manual gives Balanca and one message, not Etiqueta.
QChar RestringeModo(QChar pedido, const ContextoRecepcao& contexto) {
    if (!produtoSemCodigoBarras(contexto)) {
        if (contexto.versaoControleEstoque == 2 && pedido == Manual) {
            norva::Dialogs::instance().error(QCoreApplication::translate(
                "ModoRecepcao", "Operação não permitida para a Versão 2 de Controle de Estoque!"));
            return Etiqueta;
        }
        return pedido;
    }
    if (pedido == Balanca)
        return pedido;
    norva::Dialogs::instance().error(
        QStringLiteral("O Produto ") + contexto.itemBoletim.asString(QStringLiteral("CODIGO_PRODUTO")) +
        QCoreApplication::translate(
            "ModoRecepcao",
            " está configurado como Movimentação Produto Autmático Sem código de Barras, será "
            "possível utilizar somente a opção Balança!"));
    return Balanca;
}

void ConfirmaImpressoraPaletizacao(const ContextoRecepcao& contexto) {
    // The device row is tested first so that the port is not read from an empty query. A port made
    // only of spaces counts as not set.
    if (!contexto.EstacaoParametrizada() ||
        contexto.qryParametroBalancaLeitor.asString(QStringLiteral("PORTA_IMPRESSORA_1"))
            .trimmed()
            .isEmpty()) {
        norva::Dialogs::instance().error(QCoreApplication::translate(
            "ModoRecepcao",
            "Atenção! É para realizar Paletização é necessário configurar a Impressora nos Parametros de "
            "Produto/Estação de Trabalho/Impressoras. Por favor, verifique!"));
        throw norva::Abort();
    }
}

} // namespace ModoRecepcao
