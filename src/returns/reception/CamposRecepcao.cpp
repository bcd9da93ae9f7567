/*
 * Checks what the operator enters in the product, return reason, language and destination fields,
 * and fetches the descriptions to show. Typed keys are first parsed as whole numbers, so other
 * text is refused without a query. The functions refuse in different ways, which callers must
 * respect: the product check warns and throws norva::Abort, the reason warns and gives nullopt,
 * the language warns and gives an empty text, and the destination gives false without a message.
 */
#include "CamposRecepcao.h"

#include "ContextoRecepcao.h"
#include "platform/core/Dialogs.h"
#include "platform/core/EventGuard.h"
#include "platform/database/Query.h"
#include "session/SharedRoutines.h"

#include <QCoreApplication>

namespace {

// The typed text as a whole number; nullopt when it is not one, which no key of these tables can be.
std::optional<qlonglong> numero(const QString& texto) {
    // Surrounding blanks are accepted; text such as "12,5" or "12a", or a number too large for 64
    // bits, clears ok.
    bool ok = false;
    const qlonglong n = texto.trimmed().toLongLong(&ok);
    return ok ? std::optional<qlonglong>(n) : std::nullopt;
}

} // namespace

std::optional<ProdutoCarneComOsso> ValidaProdutoCarneComOsso(const ContextoRecepcao& contexto,
                                                             const QString& texto,
                                                             const QString& codigoCarregado) {
    const QString codigo = texto.trimmed();
    // Here nullopt means there is nothing to change, not a refusal: the field is blank or still
    // holds the loaded code. The comparison is by text, so "0123" against a loaded "123" goes on
    // to the query.
    if (codigo.isEmpty() || codigo == codigoCarregado.trimmed())
        return std::nullopt;
    norva::Query produto;
    produto.setSql(
        QStringLiteral(R"(SELECT /*PRG# 8360*/ P.DESCRICAO, P.SEQUENCIAL_PRODUTO, P.FORMA_MOVIMENTACAO
  FROM NORVA_VEN.PRODUTO P
  JOIN NORVA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = P.CODIGO_MATERIAL
 WHERE M.TIPO_MATERIAL = 'P'
   AND P.TIPO_CLASSIFICACAO = 'CCO'
   AND P.CODIGO_PRODUTO = :CODIGO_PRODUTO)"));
    const std::optional<qlonglong> chave = numero(codigo);
    if (chave) {
        produto.setParam(QStringLiteral("CODIGO_PRODUTO"), *chave);
        produto.open();
    }
    // The order of the two tests matters: with no valid key the query was never opened, and
    // isEmpty is not asked.
    if (!chave || produto.isEmpty()) {
        norva::Dialogs::instance().warning(
            QCoreApplication::translate("CamposRecepcao", "Produto não cadastrado como carne com osso!"));
        throw norva::Abort();
    }
    ProdutoCarneComOsso escolhido;
    // Rebuilt from the number, so "0123" is handed back as "123".
    escolhido.codigoProduto = QString::number(*chave);
    escolhido.descricao = produto.asString(QStringLiteral("DESCRICAO"));
    escolhido.sequencialProduto = produto.asFloat(QStringLiteral("SEQUENCIAL_PRODUTO"));
    escolhido.utilizaRfid = produto.asString(QStringLiteral("FORMA_MOVIMENTACAO")) == u"R";

    const norva::Query& item = contexto.itemBoletim;
    // When the report item is flagged as a composition, the chosen product must also be a
    // component of the item's original product. The lookup returns the same column it searches by,
    // so its value is of no interest: a null just means that the pair does not exist.
    if (item.asInteger(QStringLiteral("ROMANEIO_COMPOSICAO")) == 1) {
        const QVariant componente =
            RetornaCampo(QStringLiteral("NORVA_VEN.COMPOSICAO"), QStringLiteral("SEQUENCIAL_PRODUTO_FILHO"),
                         QStringLiteral("SEQUENCIAL_PRODUTO_FILHO"), escolhido.sequencialProduto,
                         QStringLiteral("SEQUENCIAL_PRODUTO = %1")
                             .arg(item.asInteger(QStringLiteral("SEQUENCIAL_PRODUTO_ORIGINAL"))));
        if (componente.isNull()) {
            norva::Dialogs::instance().warning(QCoreApplication::translate(
                "CamposRecepcao", "O Produto escolhido não é um Produto de Composição!"));
            throw norva::Abort();
        }
    }
    return escolhido;
}

// A blank field is valid and shows "-"; nullopt is kept for a reason that was refused.
std::optional<QString> DescricaoMotivo(const QString& texto) {
    if (texto.trimmed().isEmpty())
        return QStringLiteral("-");
    const std::optional<qlonglong> chave = numero(texto);
    const QVariant descricao =
        chave ? RetornaCampo(QStringLiteral("NORVA_VEN.MOTIVO_DEVOLUCAO_VENDA"), QStringLiteral("DESCRICAO"),
                             QStringLiteral("CODIGO_MOTIVO_DEVOLUCAO_VENDA"), *chave)
              : QVariant();
    if (descricao.isNull()) {
        norva::Dialogs::instance().warning(
            QCoreApplication::translate("CamposRecepcao", "Motivo de Devolução não cadastrado no Sistema!"));
        return std::nullopt;
    }
    return descricao.toString();
}

QString DescricaoIdioma(const QString& texto) {
    if (texto.trimmed().isEmpty())
        return QCoreApplication::translate("CamposRecepcao", "< Nenhum >");
    const std::optional<qlonglong> chave = numero(texto);
    const QVariant descricao =
        chave ? RetornaCampo(QStringLiteral("NORVA_PCP.IDIOMA"), QStringLiteral("DESCRICAO"),
                             QStringLiteral("ID_IDIOMA"), *chave)
              : QVariant();
    // This warning does not stop the caller: a null QVariant converts to an empty string, which is
    // what an unknown language returns, while a blank field gives the "none" text above.
    if (descricao.isNull())
        norva::Dialogs::instance().warning(
            QCoreApplication::translate("CamposRecepcao", "Idioma informado não encontrado!"));
    return descricao.toString();
}

bool DestinoValido(const QVariant& idDestino, int permiteEnderecarCamara) {
    if (idDestino.isNull())
        return false;
    bool ok = false;
    const qlonglong chave = idDestino.toLongLong(&ok);
    if (!ok)
        return false;
    // The flag chooses between two separate groups, it does not widen one: with 1 only active
    // destinations that have a chamber pass, with another value only active ones without. A
    // destination with a chamber is therefore refused when the flag is 0.
    const QString condicao = permiteEnderecarCamara == 1
                                 ? QStringLiteral("ID_CAMARA IS NOT NULL AND ATIVO = 1 ")
                                 : QStringLiteral("ID_CAMARA IS NULL AND ATIVO = 1 ");
    return !RetornaCampo(QStringLiteral("NORVA_VEN.DESTINO_RECEPCAO_PRODUTO"),
                         QStringLiteral("ID_DESTINO_RECEPCAO_PRODUTO"),
                         QStringLiteral("ID_DESTINO_RECEPCAO_PRODUTO"), chave, condicao)
                .isNull();
}
