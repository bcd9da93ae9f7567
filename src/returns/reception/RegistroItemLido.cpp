// The registration half of a label reading: RegistroItemDevolucao::RegistraLeitura.
#include "ContextoRecepcao.h"
#include "FalhaGravacao.h"
#include "NumeroCaixa.h"
#include "RegistroItemDevolucao.h"
#include "pallets/Paletizacao.h"
#include "platform/core/Dialogs.h"
#include "platform/core/EventGuard.h"
#include "platform/database/Database.h"
#include "platform/database/DatabaseError.h"
#include "session/SharedRoutines.h"

#include <QCoreApplication>

// Gives the pallet that goes into the insert of one piece, or a null value when no RetornaPallet
// callback is set. Nothing here commits: on success registraPeca goes straight on to insere, and
// on failure the transaction is rolled back before the exception leaves.
QVariant RegistroItemDevolucao::palletDaPeca(const ItemLido& lido, const QVariant& almoxarifado) {
    if (!RetornaPallet)
        return {};
    norva::Database& db = Q_AddItemLoteDevolucao.database();
    iniciaTransacao();
    try {
        // Without a pallet on the label the callback chooses one from the product and the
        // almoxarifado. Otherwise the label's own pallet is tied to the current return lot and
        // handed back unchanged.
        if (lido.palletExpedicao.isNull())
            return RetornaPallet(lido.sequencialProduto, almoxarifado.toDouble());
        TPaletizacao::AssumePalletEtiqueta(lido.palletExpedicao.toDouble(),
                                           m_contexto.lote.asFloat(QStringLiteral("ID_LOTE_DEVOLUCAO")));
        return lido.palletExpedicao;
    } catch (...) {
        // The failure may already have ended the transaction, hence the test. The exception goes
        // on unchanged because registraPeca tells the cases apart by it.
        if (db.inTransaction())
            db.rollback();
        throw;
    }
}

// Registers one entry per piece, so a count of zero gives an empty list. If a later piece throws,
// the loop ends there, and the earlier ones have by then been announced through itemRegistrado.
QList<ItemRegistrado> RegistroItemDevolucao::RegistraLeitura(const ItemLido& lido, bool* paraLeituraPallet) {
    // Set before the refusal below, so that the caller still finds the flag raised if that call
    // throws.
    if (m_contexto.loteEncerrado() && paraLeituraPallet)
        *paraLeituraPallet = true;
    recusaEntradaEncerrada();
    QList<ItemRegistrado> registrados;
    double pesoGancheiraLancado = 0;
    for (int i = 1; i <= lido.pecas; ++i) {
        ItemDigitado peca = lido.item;
        // The first piece keeps the number that was read. Further ones need a number of their own,
        // since a box already registered is refused.
        if (i > 1)
            peca.numeroCaixa = GeraNumeroCaixa(m_contexto.Q_ParametroNumeroEtiqueta);
        // The last piece takes what is left, so that the parts add up to the whole: for 10 kg in 3
        // pieces of 3.333, two pieces make 6.666 and the last one weighs 3.334.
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

// Checks one piece before anything is written and returns the almoxarifado to store it in. The
// order decides which message is shown first: validity date, tare, almoxarifado.
QVariant RegistroItemDevolucao::ConfereLeitura(const ItemLido& lido, bool* paraLeituraPallet) {
    // The flag is an output that outlives an exception, so it has to be raised before the refusal,
    // not after it.
    const auto paradaPallet = [&] {
        if (lido.etiquetaPallet && paraLeituraPallet)
            *paraLeituraPallet = true;
    };
    const ItemDigitado& item = lido.item;
    const bool usaValidade = m_contexto.parametroVendaAtivo(QStringLiteral("UTILIZA_DATA_VALIDADE_RECEPCAO"));
    if (usaValidade && !lido.dataValidadeEntrada.isValid() &&
        m_contexto.parametroVendaAtivo(QStringLiteral("OBRIGA_DATA_VALIDADE_RECEPCAO")))
        recusa(QCoreApplication::translate(
                   "RegistroItemDevolucao",
                   "ATENÇÃO! É necessário informar a Data de Validade. Por favor verifique."),
               CampoRecepcao::DataValidade);
    // A tare of zero passes. The message is shown here, and Abort then ends the reading.
    if (item.v_tara_total < 0) {
        norva::Dialogs::instance().error(QCoreApplication::translate(
            "RegistroItemDevolucao",
            "Não é permitido informar valor negativo para a Tara! Por favor, verifique! "));
        throw norva::Abort();
    }
    if (item.almoxarifado.trimmed().isEmpty()) {
        paradaPallet();
        recusa(
            QCoreApplication::translate("RegistroItemDevolucao", "É necessário informar um almoxarifado !"),
            CampoRecepcao::Almoxarifado);
    }
    const QVariant almoxarifado = almoxarifadoDaEmpresa(item.almoxarifado);
    if (almoxarifado.isNull()) {
        paradaPallet();
        recusa(QCoreApplication::translate(
                   "RegistroItemDevolucao",
                   "O almoxarifado informado é inválido! Informar outro que seja válido."),
               CampoRecepcao::Almoxarifado);
    }
    return almoxarifado;
}

ItemRegistrado RegistroItemDevolucao::registraPeca(const ItemLido& lido, const ItemDigitado& peca,
                                                   bool* paraLeituraPallet) {
    const auto paradaPallet = [&] {
        if (lido.etiquetaPallet && paraLeituraPallet)
            *paraLeituraPallet = true;
    };
    // ConfereLeitura reads the item inside the reading, so the piece's own number and weight are
    // put into a copy.
    ItemLido daPeca = lido;
    daPeca.item = peca;
    const QVariant almoxarifado = ConfereLeitura(daPeca, paraLeituraPallet);
    ItemDigitado item = peca;
    // The entry replaces the box's own validity; left empty, it keeps it.
    if (m_contexto.parametroVendaAtivo(QStringLiteral("UTILIZA_DATA_VALIDADE_RECEPCAO")) &&
        lido.dataValidadeEntrada.isValid())
        item.dataValidade = lido.dataValidadeEntrada;

    ItemRegistrado registrado;
    try {
        // The pallet is settled first because its id is part of the inserted row.
        const QVariant pallet = palletDaPeca(lido, almoxarifado);
        registrado =
            insere(item, item.numeroCaixa, almoxarifado, lido.idioma, lido.sequencialProduto, pallet);
    } catch (const norva::DatabaseError& e) {
        // Another station registered the same box since the checks, or closed the entry: nothing of
        // this one was kept.
        const bool jaLida = caixaJaLida(e);
        // Any database error other than these two known cases goes to the caller as it came.
        if (!jaLida && RecusaDaEntrada(e, {}).isEmpty())
            throw;
        paradaPallet();
        if (jaLida)
            recusaCaixaJaLida(item.numeroCaixa);
        norva::Dialogs::instance().error(e.message());
        throw norva::Abort();
    }
    registrado.sequencialProduto = lido.sequencialProduto;
    // An item bound to an RFID tag needs no box label.
    if (lido.imprime && !AssociaTagItem)
        etiqueta.ImprimeEtiquetaItem(registrado.idItemLoteDevolucao, item.portaImpressora);
    if (lido.etiquetaPallet)
        GravaClausulaIn(1, registrado.idItemLoteDevolucao);
    // The totals grow only after the insert has succeeded, so a refused piece leaves them as they
    // were.
    totalPeso += item.peso;
    totalQuantidade += item.quantidade;
    if (SinalizaSucesso)
        SinalizaSucesso();
    return registrado;
}
