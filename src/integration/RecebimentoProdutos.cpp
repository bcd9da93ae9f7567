/*
 * Builds and sends the document for one goods receipt. The constructor only stores two queries,
 * header and items; `Post_RecebimentoProdutos` binds and opens them in that order, since the items
 * are looked up by a key the header returns, then turns the rows into JSON and posts them through
 * `TConexao`. Standard exceptions raised after the check that the resource is enabled become a
 * refused answer carrying their text. If the endpoint accepted a change that could not be
 * completed here, a second request tries to reverse it.
 */
#include "RecebimentoProdutos.h"

#include "Conexao.h"
#include "DatasetJson.h"
#include "platform/core/EventGuard.h"

#include <memory>
#include <stdexcept>

namespace {
const QString kApi = QStringLiteral("BrivantaWebhooks");
const QString kRecurso = QStringLiteral("RecebimentoProdutos");
} // namespace

// Each query joins two sources with `union all`, and `:devolucao` switches one of them on: 'N'
// reads receptions, 'S' returns lots. Any other value matches neither half, so the header comes
// back empty. The first half names the columns for both, so the two select lists must stay aligned
// in order and type.
TRecebimentoProdutos::TRecebimentoProdutos() {
    // `id_recebimento` and `id_recepcao` are equal for a reception but differ for a returns lot:
    // the first is the lot's id, the second that of the `boletim_ocorrencia_dev` that owns the
    // items.
    TRecepcaoDados.setSql(QStringLiteral(R"(select rp.codigo_empresa,
       rp.id_recepcao_produto id_recebimento,
       rp.tipo_recepcao,
       rp.tipo_documento,
       coalesce(rp.numero_nota_entrada, rp.numero_romaneio)::text documento,
       rp.serie,
       e.cpf_cnpj cnpj,
       rp.data_recepcao data,
       rp.id_recepcao_produto id_recepcao
  from norva_ven.recepcao_produto rp
  join norva_ven.entidade e on e.id_entidade = rp.id_entidade
  left join norva_mat.nota_entrada n on n.sequencial_nota_entrada = rp.sequencial_nota_entrada
 where rp.id_recepcao_produto = cast(:id_recepcao_produto as numeric)
   and :devolucao = 'N'
union all
select b.codigo_empresa,
       l.id_lote_devolucao,
       b.tipo_refaturamento,
       'N',
       n.nota_entrada::text,
       n.serie,
       e.cpf_cnpj,
       b.data,
       b.id_boletim_ocorrencia_dev
  from norva_ven.lote_devolucao l
  join norva_ven.boletim_ocorrencia_dev b on b.id_boletim_ocorrencia_dev = l.id_boletim_ocorrencia_dev
  left join norva_fin.cliente c on c.codigo_cliente = l.codigo_cliente
  left join norva_mat.nota_entrada n on n.sequencial_nota_entrada = l.sequencial_nota_entrada
  join norva_ven.entidade e on e.id_entidade = c.id_entidade
 where l.id_lote_devolucao = cast(:id_recepcao_produto as numeric)
   and :devolucao = 'S')"));

    // Receptions are summed per product, so a product received in two lines of 10 and 5 appears
    // once with 15. Returns keep one row per item. The final `order by` applies to the combined
    // result.
    TRecepcaoItem.setSql(QStringLiteral(R"(select p.codigo_produto,
       sum(i.quantidade) quantidade,
       sum(i.peso) peso
  from norva_ven.item_recepcao_produto i
  join norva_ven.produto p on p.sequencial_produto = i.sequencial_produto
 where i.id_recepcao_produto = cast(:id_recepcao as numeric)
   and :devolucao = 'N'
 group by p.codigo_produto
union all
select p.codigo_produto,
       i.quantidade,
       i.peso
  from norva_ven.boletim_ocorrencia_dev_item i
  join norva_ven.produto p on p.sequencial_produto = i.sequencial_produto
 where i.id_boletim_ocorrencia_dev = cast(:id_recepcao as numeric)
   and :devolucao = 'S'
 order by codigo_produto)"));
}

RespostaIntegracao TRecebimentoProdutos::Post_RecebimentoProdutos(const QString& AId_Recebimento_Fisico,
                                                                  const QString& ADevolucao,
                                                                  const QString& AOperacao,
                                                                  const QString& AJsonRetorno) {
    auto conexao = std::make_unique<TConexao>();
    // A resource that is not enabled counts as accepted, so the caller carries on as if nothing
    // had to be sent.
    if (!conexao->RecursoHabilitado(kApi, kRecurso))
        return {QStringLiteral("OK"), true};
    try {
        const QString operacao = TConexao::RetornaOperacao(AOperacao);
        const QString servico = conexao->RetornaNomeServico(kApi, kRecurso);

        // The id arrives as text: " 123 " is read as 123, while text that is not a number becomes
        // 0 and is searched for like any other id.
        bool numerico = false;
        double id = AId_Recebimento_Fisico.trimmed().toDouble(&numerico);
        if (!numerico)
            id = 0;
        TRecepcaoDados.setParam(QStringLiteral("id_recepcao_produto"), id);
        TRecepcaoDados.setParam(QStringLiteral("devolucao"), ADevolucao);
        TRecepcaoDados.open();
        if (TRecepcaoDados.isEmpty())
            throw std::runtime_error("Recepção não localizada, verifique.");

        // The header's `id_recepcao` is used, not the id passed in, because for a returns lot the
        // items belong to another record.
        TRecepcaoItem.setParam(QStringLiteral("id_recepcao"),
                               TRecepcaoDados.asFloat(QStringLiteral("id_recepcao")));
        TRecepcaoItem.setParam(QStringLiteral("devolucao"), ADevolucao);
        TRecepcaoItem.open();
        if (TRecepcaoItem.isEmpty())
            throw std::runtime_error(
                (QStringLiteral("Não foi localizado item referente a recepção: ") + AId_Recebimento_Fisico)
                    .toStdString());

        // Members are written in the order they are assigned here, as the JSON type is the ordered
        // one.
        nlohmann::ordered_json documento;
        documento["documento"] = kRecurso.toStdString();
        documento["operacao"] = operacao.toStdString();
        documento["id_integracao"] = norva::NumeroJson(id);
        // `id_recepcao` served only to find the items, so it is kept out of the document.
        nlohmann::ordered_json dados = norva::LinhaParaJson(TRecepcaoDados, {QStringLiteral("id_recepcao")});
        dados["itens"] = norva::RegistrosParaJson(TRecepcaoItem);
        documento["dados"] = std::move(dados);

        int status = 0;
        // This inner block exists for `AceiteNaoConcluido` alone, where the endpoint already holds
        // the change. Other failures pass to the outer handler and trigger no reversal.
        try {
            return conexao->RequestJson(kApi, QStringLiteral("I"), servico, AId_Recebimento_Fisico, documento,
                                        status, AOperacao, AJsonRetorno);
        } catch (const AceiteNaoConcluido& e) {
            // The endpoint took a change that this sending reports as not made: it is told the
            // opposite (an insert's delete, a delete's insert), which is logged like any exchange.
            QString texto = norva::messageOf(e);
            // Only "I" and "D" have an opposite. Any other operation leaves this empty, and the
            // original error is returned without a second request.
            const QString oposta = AOperacao == u"I"   ? QStringLiteral("D")
                                   : AOperacao == u"D" ? QStringLiteral("I")
                                                       : QString();
            if (!oposta.isEmpty()) {
                // Only the operation changes; the reversal carries the same id and data as the
                // document first sent.
                documento["operacao"] = TConexao::RetornaOperacao(oposta).toStdString();
                try {
                    const RespostaIntegracao desfeito =
                        conexao->RequestJson(kApi, QStringLiteral("I"), servico, AId_Recebimento_Fisico,
                                             documento, status, oposta, AJsonRetorno);
                    // A reversal that is refused or fails adds its own text after a carriage
                    // return, so the caller sees both problems.
                    if (!desfeito.aceita)
                        texto += u'\r' + desfeito.texto;
                } catch (const std::exception& desfazer) {
                    texto += u'\r' + norva::messageOf(desfazer);
                }
            }
            // Not accepted even when the reversal succeeds, since the receipt as requested did not
            // take effect.
            return {texto, false};
        }
    } catch (const std::exception& e) {
        return {norva::messageOf(e), false};
    }
}
