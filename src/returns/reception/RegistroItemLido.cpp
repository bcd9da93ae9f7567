// The registration half of a label reading: RegistroItemDevolucao::RegistraLeitura.
#include "ContextoRecepcao.h"
#include "NumeroCaixa.h"
#include "RegistroItemDevolucao.h"
#include "pallets/Paletizacao.h"
#include "platform/core/Dialogs.h"
#include "platform/core/EventGuard.h"
#include "platform/database/Database.h"
#include "platform/database/DatabaseError.h"
#include "session/SharedRoutines.h"

namespace {

// The database's guard against a box registered twice in one returns lot (db/schema).
bool caixaJaLida(const norva::DatabaseError& e) {
    return e.sqlState() == u"23505" &&
           e.message().contains(QStringLiteral("item_lote_devolucao_caixa_unica"));
}

} // namespace

void RegistroItemDevolucao::assumePallet(const QVariant& pallet) {
    norva::Database& db = Q_AddItemLoteDevolucao.database();
    if (!db.inTransaction())
        db.startTransaction();
    try {
        TPaletizacao::AssumePalletEtiqueta(pallet.toDouble(),
                                           m_contexto.lote.asFloat(QStringLiteral("ID_LOTE_DEVOLUCAO")));
    } catch (...) {
        if (db.inTransaction())
            db.rollback();
        throw;
    }
}

QList<ItemRegistrado> RegistroItemDevolucao::RegistraLeitura(const ItemLido& lido, bool* paraLeituraPallet) {
    QList<ItemRegistrado> registrados;
    double pesoGancheiraLancado = 0;
    for (int i = 1; i <= lido.pecas; ++i) {
        ItemDigitado peca = lido.item;
        if (i > 1)
            peca.numeroCaixa = GeraNumeroCaixa(m_contexto.Q_ParametroNumeroEtiqueta);
        if (m_contexto.vArredondaPesoGancheira == 0 && lido.pecas > 1 && i == lido.pecas)
            peca.peso = lido.pesoItem - pesoGancheiraLancado;
        ItemRegistrado registrado = registraPeca(lido, peca, paraLeituraPallet);
        registrado.informouCaixa = i == 1;
        registrados.append(registrado);
        pesoGancheiraLancado += peca.peso;
        if (itemRegistrado)
            itemRegistrado(registrado);
    }
    return registrados;
}

ItemRegistrado RegistroItemDevolucao::registraPeca(const ItemLido& lido, const ItemDigitado& peca,
                                                   bool* paraLeituraPallet) {
    const auto paradaPallet = [&] {
        if (lido.etiquetaPallet && paraLeituraPallet)
            *paraLeituraPallet = true;
    };
    ItemDigitado item = peca;
    const bool usaValidade = m_contexto.parametroVendaAtivo(QStringLiteral("UTILIZA_DATA_VALIDADE_RECEPCAO"));
    if (usaValidade && !lido.dataValidadeEntrada.isValid() &&
        m_contexto.parametroVendaAtivo(QStringLiteral("OBRIGA_DATA_VALIDADE_RECEPCAO")))
        recusa(QStringLiteral("ATENÇÃO! É necessário informar a Data de Validade. Por favor verifique."),
               CampoRecepcao::DataValidade);
    if (item.v_tara_total < 0) {
        norva::Dialogs::instance().error(
            QStringLiteral("Não é permitido informar valor negativo para a Tara! Por favor, verifique! "));
        throw norva::Abort();
    }
    if (item.almoxarifado.trimmed().isEmpty()) {
        paradaPallet();
        recusa(QStringLiteral("É necessário informar um almoxarifado !"), CampoRecepcao::Almoxarifado);
    }
    const QVariant almoxarifado = almoxarifadoDaEmpresa(item.almoxarifado);
    if (almoxarifado.isNull()) {
        paradaPallet();
        recusa(QStringLiteral("O almoxarifado informado é inválido! Informar outro que seja válido."),
               CampoRecepcao::Almoxarifado);
    }
    if (usaValidade)
        item.dataValidade = lido.dataValidadeEntrada;

    ItemRegistrado registrado;
    try {
        if (lido.palletDaEtiqueta)
            assumePallet(lido.pallet);
        registrado =
            insere(item, item.numeroCaixa, almoxarifado, lido.idioma, lido.sequencialProduto, lido.pallet);
    } catch (const norva::DatabaseError& e) {
        // Another station registered the same box since the checks: nothing of this one was kept.
        if (!caixaJaLida(e))
            throw;
        paradaPallet();
        norva::Dialogs::instance().error(
            QStringLiteral("Esta caixa já foi lida. Não será possível recepcioná-la!"));
        throw norva::Abort();
    }
    // An item bound to an RFID tag needs no box label.
    if (lido.imprime && !AssociaTagItem)
        etiqueta.ImprimeEtiquetaItem(registrado.idItemLoteDevolucao, item.portaImpressora);
    if (lido.etiquetaPallet)
        GravaClausulaIn(1, registrado.idItemLoteDevolucao);
    totalPeso += item.peso;
    totalQuantidade += item.quantidade;
    if (SinalizaSucesso)
        SinalizaSucesso();
    return registrado;
}
