/*
 * Writes typed reception items to the returns lot, one database row per item. AdicionaItem runs
 * the checks through confere, settles the box number, lets insere write and commit the row, and
 * then handles the label, the totals and the success signal. The order matters: checks come before
 * a sequence value is drawn, and printing follows the commit. insere and confere also serve the
 * split of composed products, where several inserts share one transaction that the caller commits.
 * Refusals leave by norva::Abort after a message, database failures by norva::DatabaseError after
 * a rollback.
 */
#include "RegistroItemDevolucao.h"

#include "CaixaJaLida.h"
#include "ContextoRecepcao.h"
#include "FalhaGravacao.h"
#include "NumeroCaixa.h"
#include "RecepcaoSql.h"
#include "ValidaSIF.h"
#include "platform/core/Dialogs.h"
#include "platform/core/EventGuard.h"
#include "platform/database/DatabaseError.h"
#include "session/InstallationSettings.h"
#include "session/SharedRoutines.h"

#include <QCoreApplication>

namespace {

// Blank or space-only text becomes a null variant, so the column gets NULL rather than an empty
// string; other text is stored trimmed.
QVariant textoOuNulo(const QString& texto) {
    const QString t = texto.trimmed();
    return t.isEmpty() ? QVariant() : QVariant(t);
}

QVariant dataOuNula(const QDate& data) {
    return data.isValid() ? QVariant(data) : QVariant();
}

} // namespace

// The setting is in seconds and the lock limit in milliseconds, so 5 becomes 5000. The insert's
// SQL is set once here; insere refills every parameter before each execution, so nothing carries
// over from the item before.
RegistroItemDevolucao::RegistroItemDevolucao(const ContextoRecepcao& contexto)
    : etiqueta(contexto), caixas(contexto), m_contexto(contexto),
      m_limiteEsperaMs(InstallationSettings().databaseLockTimeoutSeconds() * 1000) {
    Q_AddItemLoteDevolucao.setSql(RecepcaoSql::AddItemLoteDevolucao());
}

void RegistroItemDevolucao::iniciaTransacao() {
    norva::Database& db = Q_AddItemLoteDevolucao.database();
    // A transaction already open is joined, which is how the later components of a split land in
    // the same one as the first. Its lock limit was set when it was started.
    if (db.inTransaction())
        return;
    db.startTransaction();
    // A closing in progress on another station holds the entry row until the integration endpoint
    // answers, up to a minute: the insert waits for it this long at most, and then says so.
    db.limitLockWait(std::chrono::milliseconds(m_limiteEsperaMs));
}

std::optional<ItemRegistrado> RegistroItemDevolucao::AdicionaItem(const ItemDigitado& item) {
    recusaEntradaEncerrada();
    const norva::Query& itemBoletim = m_contexto.itemBoletim;
    if (!ValidaSIF(item.sif, itemBoletim.value(QStringLiteral("SEQUENCIAL_PEDIDO")),
                   m_contexto.sequencialProduto))
        return std::nullopt;
    if (item.peso <= 0)
        recusa(QCoreApplication::translate("RegistroItemDevolucao", "Informe o peso da caixa."),
               CampoRecepcao::Peso);
    const bool manual = item.formaEntrada == u'M';
    // Every check comes before the box number and the transaction: a refused item uses up no
    // sequence value and leaves no transaction open.
    const Conferido conferido = confere(item);

    // In manual mode a typed number is ignored and a new one generated, so informouCaixa stays
    // false there.
    const bool informouCaixa = !manual && !item.numeroCaixa.trimmed().isEmpty();
    const QString numeroCaixa = informouCaixa ? caixas.NumeroDaCaixa(item.numeroCaixa)
                                              : GeraNumeroCaixa(m_contexto.Q_ParametroNumeroEtiqueta);
    ItemRegistrado registrado;
    try {
        registrado = insere(conferido.item, numeroCaixa, conferido.almoxarifado, conferido.idioma);
    } catch (const norva::DatabaseError& e) {
        // By now insere has rolled back. It keeps the SQL state and puts its own text after the
        // database message, so the constraint name can still be found here. A duplicate ends in
        // its own message and norva::Abort; other errors go on to the caller.
        if (caixaJaLida(e))
            recusaCaixaJaLida(numeroCaixa);
        throw;
    }
    registrado.informouCaixa = informouCaixa;

    // The item's place on a pallet comes with the palletizing frame; an item bound to an RFID tag
    // needs no box label.
    if (conferido.imprime && !AssociaTagItem)
        etiqueta.ImprimeEtiquetaItem(registrado.idItemLoteDevolucao, item.portaImpressora);
    // Reached only once the item is committed, so a refused or failed item never changes the
    // totals.
    if (!manual) {
        totalPeso += item.peso;
        totalQuantidade += item.quantidade;
    }
    if (SinalizaSucesso)
        SinalizaSucesso();
    return registrado;
}

// Works on a copy of the item, so the caller's fields stay as typed while unused dates are emptied
// in the result. Nothing is written here, and the first failing check ends the call by throwing.
RegistroItemDevolucao::Conferido RegistroItemDevolucao::confere(const ItemDigitado& item) {
    Conferido conferido;
    conferido.item = item;
    conferido.imprime = etiqueta.DeveImprimirEtiqueta(m_contexto.sequencialProduto.toDouble(),
                                                      item.imprimirEtiqueta, item.portaImpressora);
    // The language is demanded only when a label will be printed. Otherwise it stays null, and the
    // item is stored without one.
    if (conferido.imprime) {
        const std::optional<int> id = EtiquetaItemDevolucao::IdiomaEtiqueta(item.idioma);
        if (!id) {
            if (focaCampo)
                focaCampo(CampoRecepcao::Idioma);
            throw norva::Abort();
        }
        conferido.idioma = *id;
    }
    if (m_contexto.parametroVendaAtivo(QStringLiteral("UTILIZA_DATA_ABATE_RECEPCAO"))) {
        if (!item.dataAbate.isValid())
            recusa(QCoreApplication::translate(
                       "RegistroItemDevolucao",
                       "ATENÇÃO! É necessário informar a Data de Abate. Por favor verifique."),
                   CampoRecepcao::DataAbate);
    } else {
        // A date left in the field is dropped when the plant does not use it, so it never reaches
        // the insert.
        conferido.item.dataAbate = QDate();
    }
    // Unlike the slaughter date, this one may stay empty unless the second parameter makes it
    // mandatory; an empty one is stored as NULL.
    if (m_contexto.parametroVendaAtivo(QStringLiteral("UTILIZA_DATA_VALIDADE_RECEPCAO"))) {
        if (!item.dataValidade.isValid() &&
            m_contexto.parametroVendaAtivo(QStringLiteral("OBRIGA_DATA_VALIDADE_RECEPCAO")))
            recusa(QCoreApplication::translate(
                       "RegistroItemDevolucao",
                       "ATENÇÃO! É necessário informar a Data de Validade. Por favor verifique."),
                   CampoRecepcao::DataValidade);
    } else {
        conferido.item.dataValidade = QDate();
    }
    // Zero passes. This refusal moves no focus, since CampoRecepcao has no value for a tare field.
    if (item.v_tara_total < 0) {
        norva::Dialogs::instance().error(QCoreApplication::translate(
            "RegistroItemDevolucao",
            "Não é permitido informar valor negativo para a Tara! Por favor, verifique! "));
        throw norva::Abort();
    }
    if (item.almoxarifado.trimmed().isEmpty())
        recusa(
            QCoreApplication::translate("RegistroItemDevolucao", "É necessário informar um almoxarifado !"),
            CampoRecepcao::Almoxarifado);
    // Last because it may need a database query, which an item refused earlier is spared.
    conferido.almoxarifado = almoxarifadoDaEmpresa(item.almoxarifado);
    if (conferido.almoxarifado.isNull())
        recusa(QCoreApplication::translate(
                   "RegistroItemDevolucao",
                   "O almoxarifado informado é inválido! Informar outro que seja válido."),
               CampoRecepcao::Almoxarifado);
    return conferido;
}

// Fills the prepared insert, runs it and, when `confirma` is true, commits. With it false, a
// successful return leaves the transaction open and the caller must commit it. A failure rolls
// back the whole transaction in either case, including items inserted earlier in it.
ItemRegistrado RegistroItemDevolucao::insere(const ItemDigitado& item, const QString& numeroCaixa,
                                             const QVariant& almoxarifado, const QVariant& idioma,
                                             const QVariant& produto, const QVariant& pallet, bool confirma) {
    norva::Query& q = Q_AddItemLoteDevolucao;
    norva::Database& db = q.database();
    ItemRegistrado registrado;
    registrado.numeroCaixa = numeroCaixa;
    try {
        iniciaTransacao();
        const norva::Query& itemBoletim = m_contexto.itemBoletim;
        q.setParam(QStringLiteral("ID_LOTE_DEVOLUCAO"),
                   m_contexto.lote.value(QStringLiteral("ID_LOTE_DEVOLUCAO")));
        q.setParam(QStringLiteral("ID_BOLETIM_OCORRENCIA_DEV_ITEM"),
                   itemBoletim.value(QStringLiteral("ID_BOLETIM_OCORRENCIA_DEV_ITEM")));
        // A null `produto` means the report item's own product; a split passes the component's
        // code instead.
        q.setParam(QStringLiteral("SEQUENCIAL_PRODUTO"),
                   produto.isNull() ? m_contexto.sequencialProduto : produto);
        q.setParam(QStringLiteral("NUMERO_CAIXA"), numeroCaixa);
        q.setParam(QStringLiteral("PESO"), item.peso);
        // A quantity of zero or less is stored as NULL, meaning none was given.
        q.setParam(QStringLiteral("QUANTIDADE"),
                   item.quantidade > 0 ? QVariant(item.quantidade) : QVariant());
        q.setParam(QStringLiteral("FORMA_ENTRADA"), QString(item.formaEntrada));
        q.setParam(QStringLiteral("DATA_PRODUCAO"), dataOuNula(item.dataProducao));
        q.setParam(QStringLiteral("DATA_ABATE"), dataOuNula(item.dataAbate));
        q.setParam(QStringLiteral("DATA_VALIDADE"), dataOuNula(item.dataValidade));
        q.setParam(QStringLiteral("TARA_EMBALAGEM"), item.v_tara_embalagem);
        q.setParam(QStringLiteral("TARA_CAIXA"), item.v_tara_caixa);
        q.setParam(QStringLiteral("TARA_TOTAL"), item.v_tara_total);
        q.setParam(QStringLiteral("CODIGO_SIF"), textoOuNulo(item.sif));
        q.setParam(QStringLiteral("CODIGO_MOTIVO_DEVOLUCAO_VENDA"), textoOuNulo(item.motivo));
        q.setParam(QStringLiteral("ID_DESTINO_DEVOLUCAO"), item.destino);
        q.setParam(QStringLiteral("ID_IDIOMA"), idioma);
        q.setParam(QStringLiteral("CODIGO_ALMOXARIFADO"), almoxarifado);
        q.setParam(QStringLiteral("ID_PALLET"), pallet);
        // The grid's row comes back with the mode in the operator's language.
        const auto modo = [](const char* texto) {
            return QCoreApplication::translate("TF_DevolucaoEntradaFisicaDetalheProduto", texto);
        };
        q.setParam(QStringLiteral("MANUAL"), modo("Manual"));
        q.setParam(QStringLiteral("ETIQUETA"), modo("Etiqueta"));
        q.setParam(QStringLiteral("BALANCA"), modo("Balança"));
        q.execSql();
        // The insert returns the new row, so the id and the grid line come from the same execution
        // without a second query. Both are copied into the result before the query is used for
        // another item.
        registrado.idItemLoteDevolucao = q.asFloat(QStringLiteral("ID_ITEM_LOTE_DEVOLUCAO"));
        registrado.linhaGrade = q.result();
        // Runs before the commit so that an exception thrown while binding the tag takes the item
        // back with it.
        if (AssociaTagItem)
            AssociaTagItem(registrado.idItemLoteDevolucao);
        if (confirma && db.inTransaction())
            db.commit();
        return registrado;
    } catch (const std::exception& e) {
        // The pointer is null for exceptions that are not database errors; these skip the in-doubt
        // and refusal checks and are raised again with an empty SQL state.
        const auto* erroBanco = dynamic_cast<const norva::DatabaseError*>(&e);
        // The connection may break after the server has committed but before its answer arrives.
        // If the item is found there, the registration counts as done; reporting a failure would
        // invite the operator to enter the same box again.
        if (erroBanco && erroBanco->commitInDoubt() &&
            ItemGravado(*erroBanco, registrado.idItemLoteDevolucao, numeroCaixa))
            return registrado;
        if (db.inTransaction()) {
            try {
                db.rollback();
            } catch (const std::exception&) {
                // The session is lost; the server ends the transaction with it.
            }
        }
        const QString recusa =
            erroBanco
                ? RecusaDaEntrada(*erroBanco, m_contexto.lote.asString(QStringLiteral("ID_LOTE_DEVOLUCAO")))
                : QString();
        // A recognised refusal is raised in its own words, without the cancelled suffix.
        // RegistraComposicao looks for that suffix, and for these refusals, so as not to add it a
        // second time.
        if (!recusa.isEmpty())
            throw norva::DatabaseError(recusa, erroBanco->sqlState());
        throw norva::DatabaseError(
            norva::messageOf(e) + QStringLiteral("\r\r") +
                QCoreApplication::translate("RegistroItemDevolucao", "Operação Cancelada ..."),
            erroBanco ? erroBanco->sqlState() : QString());
    }
}

void RegistroItemDevolucao::recusaEntradaEncerrada() const {
    if (!m_contexto.loteEncerrado())
        return;
    norva::Dialogs::instance().error(
        QCoreApplication::translate("RegistroItemDevolucao",
                                    "A entrada %1 está encerrada: ela não recebe mais caixas.")
            .arg(m_contexto.lote.asString(QStringLiteral("ID_LOTE_DEVOLUCAO"))));
    throw norva::Abort();
}

// SQL state 23505 is a unique violation on whichever constraint, so the constraint name must match
// as well before the failure is read as a repeated box.
bool RegistroItemDevolucao::caixaJaLida(const std::exception& e) {
    const auto* erro = dynamic_cast<const norva::DatabaseError*>(&e);
    return erro && erro->sqlState() == u"23505" &&
           erro->message().contains(QStringLiteral("item_lote_devolucao_caixa_unica"));
}

void RegistroItemDevolucao::recusaCaixaJaLida(const QString& numeroCaixa) const {
    norva::Dialogs::instance().error(
        MensagemCaixaJaLida(m_contexto.lote.value(QStringLiteral("ID_LOTE_DEVOLUCAO")), numeroCaixa));
    throw norva::Abort();
}

// The message comes first and the focus moves after it is dismissed, so the operator lands in the
// field to correct. `focaCampo` may be unset; the refusal still throws.
void RegistroItemDevolucao::recusa(const QString& texto, CampoRecepcao campo) const {
    norva::Dialogs::instance().warning(texto);
    if (focaCampo)
        focaCampo(campo);
    throw norva::Abort();
}

// Accepts surrounding spaces but only a whole number that fits an int: " 12 " looks up 12, while
// "12A" gives null without a query. Since the number is the cache key, "007" and "7" share one
// entry.
QVariant RegistroItemDevolucao::almoxarifadoDaEmpresa(const QString& texto) {
    bool numero = false;
    const int codigo = texto.trimmed().toInt(&numero);
    if (!numero)
        return {};
    if (const auto encontrado = m_almoxarifados.constFind(codigo); encontrado != m_almoxarifados.constEnd())
        return *encontrado;
    norva::Query q;
    q.setSql(QStringLiteral("SELECT CODIGO_ALMOXARIFADO FROM NORVA_MAT.ALMOXARIFADO\n"
                            " WHERE CODIGO_ALMOXARIFADO = :CODIGO_ALMOXARIFADO\n"
                            "   AND CODIGO_EMPRESA = :CODIGO_EMPRESA"));
    // The company is part of the search, so a warehouse code that exists only in another company
    // gives no row and counts as invalid.
    q.setParam(QStringLiteral("CODIGO_ALMOXARIFADO"), codigo);
    q.setParam(QStringLiteral("CODIGO_EMPRESA"), m_contexto.codigoEmpresa);
    q.open();
    // Returned without caching, so a warehouse created meanwhile is found at the next attempt.
    if (q.isEmpty())
        return {};
    return *m_almoxarifados.insert(codigo, q.value(QStringLiteral("CODIGO_ALMOXARIFADO")));
}
