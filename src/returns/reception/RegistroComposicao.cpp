// The split of a weighed composed product into its components: RegistroItemDevolucao::RegistraComposicao.
#include "ContextoRecepcao.h"
#include "FalhaGravacao.h"
#include "NumeroCaixa.h"
#include "RecepcaoSql.h"
#include "RegistroItemDevolucao.h"
#include "ValidaSIF.h"
#include "platform/core/EventGuard.h"
#include "platform/database/DatabaseError.h"
#include "session/SharedRoutines.h"

#include <QCoreApplication>
#include <QList>
#include <algorithm>

namespace {

constexpr int kChaveComposicao = 2;

// Commits the split; when the connection went with the commit, its first item tells whether the
// server has them all.
void confirmaComposicao(norva::Database& db, const QList<double>& ids,
                        const QList<ItemRegistrado>& registrados) {
    try {
        db.commit();
    } catch (const norva::DatabaseError& e) {
        if (!e.commitInDoubt() || ids.isEmpty())
            throw;
        if (!ItemGravado(e, ids.first(), registrados.first().numeroCaixa)) // lost with the connection
            throw norva::DatabaseError(e.message(), QString::fromUtf16(norva::kConnectionLostState),
                                       e.detail());
    }
}

void desfaz(norva::Database& db) {
    if (!db.inTransaction())
        return;
    try {
        db.rollback();
    } catch (const std::exception&) {
        // The session is lost; the server ends the transaction with it.
    }
}

} // namespace

bool RegistroItemDevolucao::RegistraComposicao(double pesoTotal, double sequencialProduto,
                                               const ItemDigitado& campos) {
    recusaEntradaEncerrada();
    LimpaClausulaIn(kChaveComposicao);
    norva::Query componentes;
    componentes.setSql(RecepcaoSql::Composicao());
    componentes.setParam(QStringLiteral("PESO_TOTAL"), pesoTotal);
    componentes.setParam(QStringLiteral("SEQUENCIAL_PRODUTO"), sequencialProduto);
    componentes.open();

    const norva::Query& itemBoletim = m_contexto.itemBoletim;
    norva::Database& db = Q_AddItemLoteDevolucao.database();
    bool processou = false;
    bool imprime = false;
    QList<double> ids;
    QList<ItemRegistrado> registrados;
    double somaPeso = 0;
    double somaQuantidade = 0;
    QString numeroCaixa = campos.numeroCaixa.trimmed();
    try {
        for (; !componentes.eof(); componentes.next()) {
            if (campos.formaEntrada != u'B' ||
                !ValidaSIF(campos.sif, itemBoletim.value(QStringLiteral("SEQUENCIAL_PEDIDO")),
                           m_contexto.sequencialProduto))
                break;
            if (campos.peso > 0) {
                ItemDigitado item = campos;
                item.peso = componentes.asFloat(QStringLiteral("PESO_PECA"));
                item.quantidade = componentes.asFloat(QStringLiteral("QUANTIDADE"));
                if (!m_contexto.lote.isNull(QStringLiteral("DATA")))
                    item.dataProducao = m_contexto.lote.asDateTime(QStringLiteral("DATA")).date();
                const Conferido conferido = confere(item);
                // Only the first component may take the typed box number; the others get new ones.
                const QString numero = numeroCaixa.isEmpty()
                                           ? GeraNumeroCaixa(m_contexto.Q_ParametroNumeroEtiqueta)
                                           : caixas.NumeroDaCaixa(numeroCaixa);
                numeroCaixa.clear();
                const double componente = componentes.asFloat(QStringLiteral("SEQUENCIAL_PRODUTO_FILHO"));
                ItemRegistrado registrado = insere(conferido.item, numero, conferido.almoxarifado,
                                                   conferido.idioma, componente, {}, false);
                registrado.sequencialProduto = componente;
                GravaClausulaIn(kChaveComposicao, registrado.idItemLoteDevolucao);
                ids.append(registrado.idItemLoteDevolucao);
                registrados.append(registrado);
                imprime = imprime || conferido.imprime;
                if (item.formaEntrada != u'M') {
                    somaPeso += item.peso;
                    somaQuantidade += item.quantidade;
                }
            }
            processou = true;
        }
        if (processou) {
            norva::Query rastreabilidade;
            rastreabilidade.setSql(RecepcaoSql::EtiquetaRastreabilidade());
            rastreabilidade.open();
            if (db.inTransaction())
                confirmaComposicao(db, ids, registrados);
        }
    } catch (const norva::Abort&) {
        // A component refused after others were inserted: the split is all or nothing.
        desfaz(db);
        LimpaClausulaIn(kChaveComposicao);
        throw;
    } catch (const norva::DatabaseError& e) {
        desfaz(db);
        LimpaClausulaIn(kChaveComposicao);
        // Already told as it is: cancelled, refused by the entry, or not known to be cancelled.
        if (e.message().endsWith(
                QCoreApplication::translate("RegistroItemDevolucao", "Operação Cancelada ...")) ||
            e.commitInDoubt() || !RecusaDaEntrada(e, {}).isEmpty())
            throw;
        throw norva::DatabaseError(
            e.message() + QStringLiteral("\r\r") +
                QCoreApplication::translate("RegistroItemDevolucao", "Operação Cancelada ..."),
            e.sqlState());
    }
    LimpaClausulaIn(kChaveComposicao);
    if (!processou)
        return false;
    totalPeso += somaPeso;
    totalQuantidade += somaQuantidade;
    // The labels follow the commit: the generator reads the committed stock lots.
    std::sort(ids.begin(), ids.end());
    if (imprime && !AssociaTagItem) { // items bound to RFID tags get no box label
        for (const double id : std::as_const(ids))
            etiqueta.ImprimeEtiquetaItem(id, campos.portaImpressora);
    }
    for (const ItemRegistrado& registrado : std::as_const(registrados)) {
        if (itemRegistrado)
            itemRegistrado(registrado);
    }
    if (SinalizaSucesso)
        SinalizaSucesso();
    return true;
}
