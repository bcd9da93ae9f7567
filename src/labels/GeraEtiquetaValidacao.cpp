// The validation of each label of the production stations: the traceability balance of the order
// item, the production order, the dates, the yield parameter and the reception and returns balances.
#include "EtiquetaZPL.h"
#include "GeraEtiquetaTesteira.h"
#include "QuantidadePcRestante.h"
#include "RastreioOrigem.h"
#include "platform/core/EventGuard.h"
#include "platform/database/DisplayFormat.h"
#include "platform/database/Query.h"
#include "session/SharedRoutines.h"

namespace {

// Only the calendar day is kept. An unset moment gives an empty text, so a message about it shows
// empty parentheses.
QString DataTexto(const QDateTime& momento) {
    return momento.date().toString(QStringLiteral("dd/MM/yyyy"));
}

// The production order's situation as the hours of the production control tell it; errors count as
// started, so they never refuse a label.
bool OrdemIniciada(const QString& dataBaseName, const QVariant& idTabelaPcp) {
    // The try covers the query's construction as well as its run, so a failed connection also ends
    // in the catch below.
    try {
        norva::Query q(dataBaseName);
        q.addLine(QStringLiteral("/*PRG #8214*/"));
        q.addLine(QStringLiteral(
            "SELECT SUBSTR(pkg_historico_horas_tabela_pcp.situacao_tabela_pcp(:id_tabela_pcp), 1, 30) "
            "situacao"));
        q.setParam(QStringLiteral("id_tabela_pcp"), idTabelaPcp);
        q.open();
        // Only the exact text "Iniciada" counts as started; any other situation makes the callers
        // refuse the label.
        return q.asString(QStringLiteral("situacao")) == QStringLiteral("Iniciada");
    } catch (const std::exception&) {
        return true;
    }
}

// Shared by the two started-order checks of ValidaAtePrimeiraRecusa, the deboning one and the one
// for returns, so both show the same text.
const QString kOrdemNaoIniciada = QStringLiteral("Ordem de Produção não Iniciada pelo Controle de Produção!");

} // namespace

// The checks here only ever clear validouEtq and never set it back, so it has to be true before
// ValidaEtiqueta starts. Calling this does not stop the caller, which must return by itself.
void TGeraEtiquetaTesteira::Recusa(const QString& texto, int tamanhoFonte) {
    validouEtq = false;
    Mensagem(texto, tamanhoFonte, true);
}

// The server's clock is read once, so the production date and the validity date are judged against
// the same moment. A return of raw material can produce two messages in one run, one from each
// call.
void TGeraEtiquetaTesteira::ValidaEtiqueta() {
    const QDateTime agora = RetornaDataServidor();
    ValidaAtePrimeiraRecusa(agora);
    // Shown also after an earlier refusal: the operator learns what the return still lacks.
    if (etiqueta.etiquetaRetornoMateriaPrima)
        ValidaSaldoRetornoEstoque();
}

// Runs the checks in order and leaves at the first refusal. The outcome is read from validouEtq,
// not from a return value. Where a query's error is caught, the check itself decides whether that
// refuses the label or lets it pass.
void TGeraEtiquetaTesteira::ValidaAtePrimeiraRecusa(const QDateTime& agora) {
    const bool retorno = etiqueta.etiquetaRetornoMateriaPrima;
    if (etiqueta.validaPcPrdRastreabilidade) {
        try {
            const double restante =
                QuantidadePcRestante(dataBaseNameThread, etiqueta.codigoProduto, etiqueta.idItemTabelaPcp);
            // The number that broke the limit is a parameter because a return may fail on its
            // labels or on its pieces, and the message has to quote the right one.
            const auto recusaPecas = [&](qint32 pecas) {
                Recusa(QStringLiteral(
                           "Rastreabilidade Ativada para esta OP!\r\rQuantidade de Peças informada (") +
                           QString::number(pecas) +
                           QStringLiteral(") ultrapassou a quantidade restante possível(") +
                           norva::displayTextOf(restante) +
                           QStringLiteral(") em Relação a Matéria Prima que Entrou na Produção!"),
                       18);
            };
            // A return is tested on its labels first and then, if those fit, on its pieces like
            // the others. With 10 remaining, 12 labels are refused quoting 12; 8 labels with 15
            // pieces are refused quoting 15. Exactly 10 passes.
            if (retorno && restante < etiqueta.qtdEtiquetas)
                recusaPecas(etiqueta.qtdEtiquetas);
            else if (restante < etiqueta.qtdPC)
                recusaPecas(etiqueta.qtdPC);
        } catch (const std::exception&) {
            validouEtq = false; // without a balance the label cannot be traced
        }
        // The lambda can only clear the flag, not leave this method, so the flag is tested here. A
        // refusal must end the run before the later checks put up their own messages.
        if (!validouEtq)
            return;
    }

    // Lines of origin "T" need only the factory code, and that only when the barcode prints it.
    // They skip ValidaOrdemProducao and with it the order, lot, quantity, weight and target
    // checks.
    if (etiqueta.origemProcessoLinha == QStringLiteral("T")) {
        if (etiqueta.imprimeCodigoFabricaCodBar && etiqueta.codigoFabricaCodBar.isEmpty()) {
            Recusa(QStringLiteral("É necessário parametrizar o Código de Fábrica no Cadastro de Linhas de "
                                  "Produção! Linha código => ") +
                       norva::displayTextOf(etiqueta.idLinhaProducao),
                   20);
            return;
        }
    } else if (etiqueta.operacaoProcessoTela != QStringLiteral("RE") &&
               etiqueta.operacaoProcessoTela != QStringLiteral("RP")) {
        // ValidaOrdemProducao has already shown its message and cleared the flag when it returns
        // false, so nothing is added here. Operations "RE" and "RP" do not pass through it.
        if (!ValidaOrdemProducao())
            return;
    }

    if (etiqueta.validarDataValidade) {
        try {
            norva::Query horizonte(dataBaseNameThread);
            horizonte.addLine(QStringLiteral("/*PRG #8214*/"));
            // The horizon belongs to the company that owns the product's warehouse, hence the
            // joins. A null number of days counts as 0, which makes today the last production date
            // accepted.
            horizonte.addLine(QStringLiteral("SELECT COALESCE(p.dias_futuros_estoque, 0) dias"));
            horizonte.addLine(QStringLiteral("  FROM norva_ven.produto pr"));
            horizonte.addLine(QStringLiteral(
                "  JOIN norva_mat.almoxarifado a ON a.codigo_almoxarifado = pr.codigo_almoxarifado"));
            horizonte.addLine(QStringLiteral(
                "  JOIN norva_mat.parametro_materiais p ON p.codigo_empresa = a.codigo_empresa"));
            horizonte.addLine(QStringLiteral(" WHERE pr.codigo_produto = CAST(:codigo_produto AS bigint)"));
            horizonte.setParam(QStringLiteral("codigo_produto"), etiqueta.codigoProduto.trimmed());
            horizonte.open();
            // A product with no warehouse or no materials parameters gives no row, and the
            // production date is then not limited.
            if (!horizonte.isEmpty()) {
                // Whole days are compared, without the time. If today is 10/03 and the parameter
                // is 2, the limit is 12/03: a production date of 12/03 passes and 13/03 is
                // refused.
                const QDate limite = agora.date().addDays(horizonte.asInteger(QStringLiteral("dias")));
                if (etiqueta.dataProducao.date() > limite) {
                    Recusa(
                        QStringLiteral("Data de Produção(") + DataTexto(etiqueta.dataProducao) +
                            QStringLiteral(") inválida!!") + u'\r' +
                            QStringLiteral("A maior data possível setada nos parâmetros de Materiais "
                                           "(parâmetro \"Dias Futuro Estoque\") é ") +
                            limite.toString(QStringLiteral("dd/MM/yyyy")) + u'.' + u'\r' +
                            QStringLiteral("Altere o parâmetro ou modifique a data de produção na Ordem de "
                                           "Produção."),
                        20);
                    return;
                }
            }
        } catch (const std::exception&) {
            // Without the materials parameters there is no horizon to keep.
        }
    }

    // An unset validity date is as old as dates get.
    if (!etiqueta.dataValidade.isValid() || etiqueta.dataValidade < agora) {
        // The comparison above is of full moments, not of days: a validity of 10/03 at 00:00 is
        // already past at 08:00 on 10/03 and ends here.
        Recusa(QStringLiteral("Data de Validade(") + DataTexto(etiqueta.dataValidade) +
                   QStringLiteral(") inválida!!"),
               20);
        return;
    }

    // Both yield checks below apply only to lines of origin "D" with the yield control switched
    // on.
    const bool desossaComRendimento =
        etiqueta.utilizaRendimento && etiqueta.origemProcessoLinha == QStringLiteral("D");
    // Only "RE" is exempt here; "RP", which skipped the order checks above, still needs a started
    // order. OrdemIniciada stands last in the condition so that its query runs only when the other
    // terms hold.
    if (desossaComRendimento && etiqueta.operacaoProcessoTela != QStringLiteral("RE") &&
        !OrdemIniciada(dataBaseNameThread, etiqueta.idTabelaPcp)) {
        Recusa(kOrdemNaoIniciada, 25);
        return;
    }

    if (desossaComRendimento && etiqueta.producao == 1) {
        try {
            norva::Query rendimento(dataBaseNameThread);
            rendimento.addLine(QStringLiteral("/*PRG #8214*/"));
            // Only the existence of a row matters. The inner joins go from the product through its
            // group and family to a raw material of that family, and on to a product made of that
            // material; a gap at any link gives no row and refuses the label.
            rendimento.addLine(QStringLiteral("SELECT 1"));
            rendimento.addLine(QStringLiteral("  FROM norva_ven.produto p"));
            rendimento.addLine(QStringLiteral("  JOIN norva_pcp.grupo g ON g.id_grupo = p.id_grupo"));
            rendimento.addLine(QStringLiteral("  JOIN norva_pcp.familia f ON f.id_familia = g.id_familia"));
            rendimento.addLine(
                QStringLiteral("  JOIN norva_pcp.familia_materia_prima fm ON fm.id_familia = f.id_familia"));
            rendimento.addLine(
                QStringLiteral("  JOIN norva_mat.material m ON m.codigo_material = fm.codigo_material"));
            rendimento.addLine(
                QStringLiteral("  JOIN norva_ven.produto mp ON mp.codigo_material = m.codigo_material"));
            rendimento.addLine(QStringLiteral(" WHERE p.sequencial_produto = :sequencial_produto"));
            rendimento.setParam(QStringLiteral("sequencial_produto"), etiqueta.sequencialProduto);
            rendimento.open();
            if (rendimento.isEmpty()) {
                Recusa(QStringLiteral("Rendimento ativado!!!\rProduto ") + etiqueta.codigoProduto.trimmed() +
                           QStringLiteral(" não possui \"parâmetro de rendimento\" cadastrado.") + u'\r' +
                           QStringLiteral("Processo abortado!"),
                       25);
                return;
            }
        } catch (const std::exception&) {
            // A yield parameter that cannot be read does not stop production.
        }
    }

    // A label without a traced origin has no reception balance to respect and skips this check.
    if (!etiqueta.idRastreioOrigem.isNull() && etiqueta.idRastreioOrigem.isValid()) {
        TRastreioOrigem rastreio;
        // No try surrounds this call, so an exception leaves ValidaEtiqueta as well, and the
        // returns balance is then not checked either.
        RetornaRastreioOrigem(rastreio, etiqueta.idRastreioOrigem.toDouble()); // an error ends the run
        // A return is measured by the weight going back, other labels by their net weight. Using
        // up the balance exactly is allowed: with 100 left to produce, 100 passes and 100.5 does
        // not.
        const bool insuficiente = retorno ? rastreio.saldoProduzir < etiqueta.pesoRetornoMateriaPrima
                                          : etiqueta.pesoLiquido > rastreio.saldoProduzir;
        // The label's weights are in kilograms, so a balance kept in another unit cannot be
        // compared with them and never refuses.
        if (rastreio.unidadeMedida.toUpper() == QStringLiteral("KG") && insuficiente) {
            Recusa(QStringLiteral("Atenção! Saldo a produzir insuficiente! Quantidade recepcionada: ") +
                       norva::FormatFloat(QStringLiteral("#####0.00"), rastreio.pesoRecepcionado) +
                       QStringLiteral(" Kg, Quantidade Produzida ") +
                       norva::FormatFloat(QStringLiteral("#####0.00"), rastreio.pesoProduzido) +
                       QStringLiteral(" Kg. Ordem de Recebimento ") +
                       norva::displayTextOf(rastreio.idOrdemRecebimento) + QStringLiteral(" de ") +
                       DataTexto(rastreio.dataRecebimento) + QStringLiteral(" ID. Rastreio: ") +
                       norva::displayTextOf(etiqueta.idRastreioOrigem),
                   18);
            return;
        }
    }

    // A return needs a started order whatever the origin of its line. It is the last check, so no
    // return statement has to follow the refusal.
    if (retorno && !OrdemIniciada(dataBaseNameThread, etiqueta.idTabelaPcp))
        Recusa(kOrdemNaoIniciada, 25);
}

// Returns false at the first failed check, with the message shown and validouEtq already cleared,
// and true only when all have passed. The presence checks come first because the later queries
// rely on the order and the product.
bool TGeraEtiquetaTesteira::ValidaOrdemProducao() {
    // Asks the table for the key column itself, so a null answer means that there is no such
    // record. An error counts as missing and refuses, the opposite of what OrdemIniciada does.
    const auto existe = [](const QString& tabela, const QString& campo, const QVariant& valor) {
        try {
            return !RetornaCampo(tabela, campo, campo, valor).isNull();
        } catch (const std::exception&) {
            return false;
        }
    };
    // Returns false so that each check below can refuse and leave in a single statement.
    const auto recusa = [this](const QString& texto, int tamanhoFonte) {
        Recusa(texto, tamanhoFonte);
        return false;
    };
    if (!existe(QStringLiteral("NORVA_PCP.TABELA_PCP"), QStringLiteral("ID_TABELA_PCP"),
                etiqueta.idTabelaPcp))
        return recusa(QStringLiteral("Ordem de Produção não informada!\rÉ necessário Informar!"), 24);
    if (!existe(QStringLiteral("NORVA_PCP.PARAMETRO_LOTE"), QStringLiteral("Numero_Lote"),
                etiqueta.numeroLote))
        return recusa(QStringLiteral("Informe o Lote!"), 35);
    if (etiqueta.codigoProduto.trimmed().isEmpty())
        return recusa(QStringLiteral("Informe o Produto!"), 35);
    if (etiqueta.qtdPC == 0)
        return recusa(QStringLiteral("Informe a Quantidade de Peças!"), 35);
    // A tare of exactly zero is accepted.
    if (etiqueta.validaTara && etiqueta.tara < 0)
        return recusa(QStringLiteral("Tara inválida, não pode ser negativa!"), 30);
    if (etiqueta.validaPeso && etiqueta.pesoLiquido == 0)
        return recusa(QStringLiteral("Peso inválido!\rPeso 0(zerado)!"), 30);
    // Both piece limits are inclusive: with a minimum of 10 and a maximum of 20, boxes of 10 and
    // of 20 pass, while 9 and 21 are refused. Each limit has its own switch.
    if (etiqueta.validaQtdMinima && etiqueta.qtdPC < etiqueta.qtdPcMinima)
        return recusa(
            QStringLiteral("Quantidade inferior à quantidade mínima exigida para cada caixa!\r( Mínimo: ") +
                QString::number(etiqueta.qtdPcMinima) + QStringLiteral(" )"),
            20);
    if (etiqueta.validaQtdMaxima && etiqueta.qtdPC > etiqueta.qtdPcMaxima)
        return recusa(
            QStringLiteral("Quantidade superior à quantidade máxima permitida para cada caixa! ( Máximo: ") +
                QString::number(etiqueta.qtdPcMaxima) + QStringLiteral(" )"),
            20);

    try {
        norva::Query item(dataBaseNameThread);
        item.addLine(QStringLiteral("/*PRG #8214*/"));
        item.addLine(QStringLiteral("SELECT i.situacao, i.quantidade_produzida"));
        item.addLine(QStringLiteral("  FROM norva_pcp.item_tabela_pcp i"));
        item.addLine(
            QStringLiteral("  JOIN norva_ven.produto p ON p.sequencial_produto = i.sequencial_produto"));
        item.addLine(QStringLiteral(" WHERE i.id_item_tabela_pcp = :id_item_tabela_pcp"));
        // The item must also be of the label's product. When the two do not match there is no row,
        // and the situation checks below are passed over.
        item.addLine(QStringLiteral("   AND p.codigo_produto = CAST(:codigo_produto AS bigint)"));
        item.setParam(QStringLiteral("id_item_tabela_pcp"), etiqueta.idItemTabelaPcp);
        item.setParam(QStringLiteral("codigo_produto"), etiqueta.codigoProduto.trimmed());
        item.open();
        if (!item.isEmpty()) {
            const QString situacao = item.asString(QStringLiteral("situacao"));
            if (situacao == QStringLiteral("P"))
                return recusa(QStringLiteral("Item em Pausa!"), 35);
            if (situacao == QStringLiteral("C"))
                return recusa(QStringLiteral("Item já concluído!"), 35);
            // Any quantity already entered by hand for the item blocks its labels, so that one
            // item is not produced by both routes.
            if (item.asFloat(QStringLiteral("quantidade_produzida")) > 0)
                return recusa(
                    QStringLiteral("Operação não permitida! Já existe lançamento de produção manual para "
                                   "este produto ") +
                        etiqueta.codigoProduto + QStringLiteral(" e OP ") +
                        norva::displayTextOf(etiqueta.idTabelaPcp) + QStringLiteral(" !"),
                    18);
        }
    } catch (const std::exception& e) {
        // Unlike most queries here, a failure refuses the label, because the item's situation is
        // then unknown. The operator sees the error's own text, in a small font since it may be
        // long.
        return recusa(norva::messageOf(e), 12);
    }

    // The target check returns nothing and reports through validouEtq, hence the test after it.
    if (etiqueta.OrdemProducaoGenerica) {
        ValidaMetaOrdemGenerica();
        if (!validouEtq)
            return false;
    }

    if (etiqueta.validaIdiomaProduto) {
        // Stays null when the language id is not a number, when the lookup fails or when no
        // description is found, so the three cases share one refusal below.
        QVariant descricao;
        bool idiomaNumerico = false;
        const double idIdioma = etiqueta.idIdioma.toDouble(&idiomaNumerico);
        if (idiomaNumerico) {
            try {
                // The language goes into the statement as a number, never as the request's text.
                descricao = RetornaCampo(QStringLiteral("NORVA_VEN.PRODUTO_PCP"), QStringLiteral("DESCRICAO"),
                                         QStringLiteral("SEQUENCIAL_PRODUTO"), etiqueta.sequencialProduto,
                                         QStringLiteral("ID_IDIOMA = ") + QString::number(idIdioma, 'g', 15));
            } catch (const std::exception&) {
                descricao = QVariant();
            }
        }
        if (descricao.isNull())
            return recusa(QStringLiteral("Idioma não cadastrado para o produto selecionado!"), 20);
    }

    // Both ends are allowed: between 10.000 and 12.000 Kg, a label of exactly 10.000 or 12.000
    // passes.
    if (etiqueta.validaPesoMinimoMaximo &&
        (etiqueta.pesoLiquido > etiqueta.pesoMaximo || etiqueta.pesoLiquido < etiqueta.pesoMinimo))
        return recusa(
            QStringLiteral("Peso inválido!\rDeve estar entre ") +
                norva::FormatFloat(QStringLiteral("0.000"), etiqueta.pesoMinimo) + QStringLiteral(" Kg e ") +
                norva::FormatFloat(QStringLiteral("0.000"), etiqueta.pesoMaximo) + QStringLiteral(" Kg"),
            23);
    return true;
}

// Adds the label about to be printed to what the item already has and closes the item once the
// total passes its target. An ordinary label is never refused here, only a return.
void TGeraEtiquetaTesteira::ValidaMetaOrdemGenerica() {
    const bool retorno = etiqueta.etiquetaRetornoMateriaPrima;
    try {
        norva::Query meta(dataBaseNameThread);
        meta.addLine(QStringLiteral("/*PRG #8214*/"));
        // The target is the planned quantity plus its tolerance in percent: 1000 with a tolerance
        // of 5 gives 1050. A null tolerance adds nothing.
        meta.addLine(QStringLiteral("SELECT COUNT(1) quantidade, SUM(l.peso) peso, i.situacao,"));
        meta.addLine(QStringLiteral(
            "       i.quantidade_produzir + i.quantidade_produzir * COALESCE(i.tolerancia, 0) / 100 meta"));
        meta.addLine(QStringLiteral("  FROM norva_pcp.lote_entrada l"));
        meta.addLine(QStringLiteral(
            "  JOIN norva_pcp.item_tabela_pcp i ON i.id_item_tabela_pcp = l.id_item_tabela_pcp"));
        meta.addLine(
            QStringLiteral("  JOIN norva_ven.produto p ON p.sequencial_produto = l.sequencial_produto"));
        meta.addLine(QStringLiteral(" WHERE l.id_tabela_pcp = :id_tabela_pcp"));
        meta.addLine(QStringLiteral("   AND l.id_item_tabela_pcp = :id_item_tabela_pcp"));
        meta.addLine(QStringLiteral("   AND i.id_item_tabela_pcp = :id_item_tabela_pcp"));
        meta.addLine(QStringLiteral("   AND p.codigo_produto = CAST(:codigo_produto AS bigint)"));
        // The item is fixed by its id, so these columns have one value each and at most one row
        // comes back. With no entries yet there is no row at all, and the first label passes
        // without a comparison.
        meta.addLine(QStringLiteral(" GROUP BY i.situacao, i.quantidade_produzir, i.tolerancia"));
        meta.setParam(QStringLiteral("id_tabela_pcp"), etiqueta.idTabelaPcp);
        meta.setParam(QStringLiteral("id_item_tabela_pcp"), etiqueta.idItemTabelaPcp);
        meta.setParam(QStringLiteral("codigo_produto"), etiqueta.codigoProduto.trimmed());
        meta.open();
        if (meta.isEmpty() || meta.asString(QStringLiteral("situacao")) != QStringLiteral("A"))
            return;
        // Products of unit "U" are counted, one per entry, plus the labels now asked for; the
        // others are weighed. With a target of 1050 and 1040 already entered, a label of 15 makes
        // 1055 and crosses it.
        const double produzido =
            etiqueta.unidadeMedidaProduto == QStringLiteral("U")
                ? meta.asFloat(QStringLiteral("quantidade")) + (retorno ? etiqueta.qtdEtiquetas : 1)
                : meta.asFloat(QStringLiteral("peso")) +
                      (retorno ? etiqueta.pesoRetornoMateriaPrima : etiqueta.pesoLiquido);
        // Reaching the target exactly leaves the item open.
        if (meta.asFloat(QStringLiteral("meta")) >= produzido)
            return;
        norva::Query conclui(dataBaseNameThread);
        conclui.addLine(QStringLiteral("/*PRG #8214*/"));
        // Situation 'C' is what ValidaOrdemProducao refuses as already concluded, so the label
        // that crosses the target is the last ordinary one for the item.
        conclui.addLine(QStringLiteral("UPDATE norva_pcp.item_tabela_pcp SET situacao = 'C'"));
        conclui.addLine(QStringLiteral(" WHERE id_item_tabela_pcp = :id_item_tabela_pcp"));
        conclui.addLine(QStringLiteral("   AND sequencial_produto = :sequencial_produto"));
        conclui.setParam(QStringLiteral("id_item_tabela_pcp"), etiqueta.idItemTabelaPcp);
        conclui.setParam(QStringLiteral("sequencial_produto"), etiqueta.sequencialProduto);
        conclui.execSql();
    } catch (const std::exception&) {
        return; // the target is only bookkeeping for the ordinary label
    }
    // The label that crosses the target still goes; only a return of raw material may not exceed it.
    if (retorno)
        Recusa(QStringLiteral("Peso do retorno Matéria-Prima, ultrapassou o item programado na OP!"), 35);
}

// Compares the weight to be returned with what entered production for the order, less what has
// already gone back. It can refuse a label that passed every other check, since ValidaEtiqueta
// calls it last.
void TGeraEtiquetaTesteira::ValidaSaldoRetornoEstoque() {
    try {
        norva::Query saldo(dataBaseNameThread);
        saldo.addLine(QStringLiteral("/*PRG #8214*/"));
        saldo.addLine(QStringLiteral("SELECT op.id_ordem_producao, SUM(pd.peso) peso_entrada,"));
        // The returns are already summed per order, and the join repeats that sum on every
        // weighing row, so MAX takes it once. Weighings of 60 and 40 with 30 returned give 100 -
        // 30 = 70; a SUM would subtract 60.
        saldo.addLine(QStringLiteral("       SUM(pd.peso) - COALESCE(MAX(r.peso_retorno), 0) saldo_retorno"));
        saldo.addLine(QStringLiteral("  FROM norva_pcp.ordem_producao op"));
        saldo.addLine(QStringLiteral("  JOIN norva_pcp.tabela_pcp t ON t.id_tabela_pcp = op.id_tabela_pcp"));
        saldo.addLine(
            QStringLiteral("  JOIN norva_pcp.parametros pa ON pa.codigo_empresa = t.codigo_empresa"));
        saldo.addLine(QStringLiteral(
            "  JOIN norva_pcp.parametros_produto_retorno pr ON pr.codigo_empresa = pa.codigo_empresa"));
        saldo.addLine(QStringLiteral(
            "                                              AND pr.sequencial_produto = :sequencial_produto"));
        saldo.addLine(QStringLiteral(
            "  JOIN norva_pec.pesagem_desossa pd ON pd.id_ordem_producao = op.id_ordem_producao"));
        saldo.addLine(
            QStringLiteral("  JOIN norva_ven.produto pp ON pp.sequencial_produto = pd.sequencial_produto"));
        // Only weighings of the piece type set up for this return product count. If the product is
        // not set up for the company, no row comes back and nothing is refused.
        saldo.addLine(QStringLiteral("                           AND pp.tipo_peca = pr.tipo_peca_retorno"));
        // The outer join keeps orders that have had no return yet; their null sum becomes 0 in the
        // balance.
        saldo.addLine(
            QStringLiteral("  LEFT JOIN (SELECT id_ordem_producao, SUM(peso_retorno) peso_retorno"));
        saldo.addLine(QStringLiteral("               FROM norva_pec.entrada_desossa_retorno"));
        saldo.addLine(QStringLiteral(
            "              GROUP BY id_ordem_producao) r ON r.id_ordem_producao = op.id_ordem_producao"));
        saldo.addLine(QStringLiteral(" WHERE op.id_tabela_pcp = :id_tabela_pcp"));
        saldo.addLine(QStringLiteral(" GROUP BY op.id_ordem_producao"));
        // Only the first row is read, so the order with the largest balance decides. The weight
        // has to fit into a single order; balances are not added together.
        saldo.addLine(QStringLiteral(" ORDER BY saldo_retorno DESC"));
        saldo.setParam(QStringLiteral("sequencial_produto"), etiqueta.sequencialProduto);
        saldo.setParam(QStringLiteral("id_tabela_pcp"), etiqueta.idTabelaPcp);
        saldo.open();
        if (saldo.isEmpty())
            return;
        const double saldoRetorno = saldo.asFloat(QStringLiteral("saldo_retorno"));
        // With a balance of 70 and a return of 80 the result is -10, so the label is refused and
        // the message asks for the missing 10 Kg. A return of exactly 70 passes.
        if (saldoRetorno - etiqueta.pesoRetornoMateriaPrima < 0)
            Recusa(QStringLiteral(
                       "Atenção! Não há saldo para realizar o Retorno de Estoque. Para esta operação é "
                       "necessário que exista ao menos ") +
                       norva::FormatFloat(QStringLiteral("#,##0.000"),
                                          etiqueta.pesoRetornoMateriaPrima - saldoRetorno) +
                       QStringLiteral("Kg lançados na Entrada da Produção !"),
                   25);
    } catch (const std::exception&) {
        // The returns balance is advice to the operator; without it the other checks decide.
    }
}
