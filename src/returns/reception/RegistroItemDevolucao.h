#pragma once

#include "CaixaDigitada.h"
#include "EtiquetaItemDevolucao.h"
#include "platform/database/Query.h"

#include <QChar>
#include <QDate>
#include <QHash>
#include <QString>
#include <QVariant>
#include <functional>
#include <optional>

class ContextoRecepcao;

// The entry fields of the reception screen that a refusal sends the operator back to.
enum class CampoRecepcao { Peso, DataAbate, DataValidade, Almoxarifado, Idioma };

// An item as the operator typed it in the entry fields of the reception screen.
struct ItemDigitado {
    QChar formaEntrada = u'M'; // the mode: "L" label, "B" scale, "M" manual
    QString sif;
    QString motivo;
    QVariant destino; // ID_DESTINO_RECEPCAO_PRODUTO chosen in the drop-down
    double peso = 0;
    double quantidade = 0;
    QString numeroCaixa;
    QDate dataProducao; // a null date: the entry is empty
    QDate dataAbate;
    QDate dataValidade;
    QString almoxarifado;
    bool imprimirEtiqueta = false;
    QString idioma;
    QString portaImpressora;
    // Tares of a box found by its number or by its SIF and production date.
    double v_tara_embalagem = 0;
    double v_tara_caixa = 0;
    double v_tara_total = 0;
};

// What a registration inserted.
struct ItemRegistrado {
    double idItemLoteDevolucao = 0;
    QString numeroCaixa;
    bool informouCaixa = false;   // the box number was typed rather than generated
    double sequencialProduto = 0; // the item's product: a read box's own may stand in for the report item's
    norva::Result linhaGrade;     // the item as the grid of the report item's items shows it
};

// A box read from its label, decoded and checked, as the registration writes it: `item` holds the
// box number, weight, quantity, tares, production, slaughter and decoded validity dates, and the
// entry fields (mode, SIF, reason, destination, warehouse, label choice).
struct ItemLido {
    ItemDigitado item;
    double sequencialProduto = 0; // the box's product
    int pecas = 1;                // the pieces of a hook rack
    double pesoItem = 0;          // the whole weight of a hook rack's pieces
    QDate dataValidadeEntrada;    // the validity-date entry, which replaces the decoded date when used
    bool imprime = false;         // a box label is printed
    QVariant idioma;              // its language
    bool etiquetaPallet = false;  // read from a pallet label: its items are kept under key 1
    QVariant palletExpedicao;     // while palletizing, the shipping pallet of the pallet label read, handed
                                  // to the lot with its boxes; null: the frame's pallet, if any
};

// Registers the items of one report item typed on the reception screen (AdicionaItem): every check
// first, then one transaction per item in which the server creates the item's stock lot, then the
// box label handed to the generator. A refusal shows its message, moves the focus through
// `focaCampo` and throws norva::Abort with nothing written; a failure while writing rolls back and
// raises the database message followed by "Operação Cancelada ...".
class RegistroItemDevolucao {
public:
    explicit RegistroItemDevolucao(const ContextoRecepcao& contexto);

    // nullopt when the SIF check failed (it told the operator) or the weight is not positive.
    std::optional<ItemRegistrado> AdicionaItem(const ItemDigitado& item);
    // Registers a read box, or each piece of a hook rack in a transaction of its own: pieces after
    // the first get new box numbers and the last one the rest of the weight unless the plant rounds
    // piece weights. A refusal is shown and throws norva::Abort; a refusal that stops a pallet label,
    // and the box found already registered in this lot by another station, also set
    // `*paraLeituraPallet` for a pallet label's box. Pieces registered before a failure stay.
    QList<ItemRegistrado> RegistraLeitura(const ItemLido& lido, bool* paraLeituraPallet);
    // The checks a read box passes before it is written (the validity-date entry when required, the
    // tare, the warehouse): the warehouse's code, or the refusal shown and norva::Abort; a refusal
    // that stops a pallet label sets `*paraLeituraPallet` for a pallet label's box.
    QVariant ConfereLeitura(const ItemLido& lido, bool* paraLeituraPallet = nullptr);
    // The split of a weighed composed product `sequencialProduto` (RegistraComposicao): each component
    // that takes a share of `pesoTotal` becomes an item of its own with that share as its weight and
    // the entry fields of `campos` (scale mode), each with a new box number after the first, all in
    // one transaction with the traceability mark, committed together, then their labels. False when
    // the product is not split (it is then registered whole). A refusal or a failure undoes every
    // component of the split.
    bool RegistraComposicao(double pesoTotal, double sequencialProduto, const ItemDigitado& campos);
    // An entry closed before the screen opened takes no item, whichever path it comes by: the
    // refusal is shown and throws norva::Abort.
    void recusaEntradaEncerrada() const;
    // Called for each item a reading registered, after its commit (the grid is reopened there).
    std::function<void(const ItemRegistrado&)> itemRegistrado;

    std::function<void(CampoRecepcao)> focaCampo;
    std::function<void()> SinalizaSucesso; // the success sound
    // Set while palletizing ("Paletizar" checked, the frame shown): the frame's pallet for a read box of
    // `sequencialProduto` going to warehouse `codigoAlmoxarifado`. Asked for each piece after its checks,
    // inside its transaction, so a refused box opens no pallet and each piece sees the pallets the one
    // before closed. Unset: read boxes go on no pallet and no shipping pallet is handed over.
    std::function<QVariant(double sequencialProduto, double codigoAlmoxarifado)> RetornaPallet;
    // Set when the items are bound to RFID tags (AntenaRFIDRecepcao::vinculaItens): runs with the id of
    // each item inserted, inside its transaction before the commit; such items get no box label.
    std::function<void(double idItemLoteDevolucao)> AssociaTagItem;
    // The screen's weight and quantity totals; typed entries outside the manual mode add to them.
    double totalPeso = 0;
    double totalQuantidade = 0;
    EtiquetaItemDevolucao etiqueta;
    CaixaDigitada caixas; // the box-number and SIF fields' lookups

private:
    // An item that passed every check, with what the checks found.
    struct Conferido {
        ItemDigitado item; // the dates the plant does not use emptied
        bool imprime = false;
        QVariant idioma;
        QVariant almoxarifado;
    };
    // The label language, the dates, the tare and the warehouse, in this order; refuses the first
    // that fails.
    Conferido confere(const ItemDigitado& item);
    [[noreturn]] void recusa(const QString& texto, CampoRecepcao campo) const;
    // Whether the insert failed on the database's guard against a box registered twice in one
    // entry (another station registered it since the checks); nothing of this one was kept.
    static bool caixaJaLida(const std::exception& e);
    // Refuses box `numeroCaixa` of this entry, naming when it was read, and ends the event.
    [[noreturn]] void recusaCaixaJaLida(const QString& numeroCaixa) const;
    // The warehouse code of the company for the typed text; null when there is none. A warehouse
    // found is remembered while the registration lives (the reception's showing); one not found is
    // looked for again at the next item.
    QVariant almoxarifadoDaEmpresa(const QString& texto);
    // Starts the registration's transaction when none is active, with its limit on waiting for rows
    // another station holds.
    void iniciaTransacao();
    // Inserts and commits one item of the report item's product, or of `produto` when given; with
    // `confirma` false the transaction stays open for the items that go with it. A commit the
    // connection went with counts when the server has the item; the server's refusals of the entry
    // are raised in the operator's words, with their state.
    ItemRegistrado insere(const ItemDigitado& item, const QString& numeroCaixa, const QVariant& almoxarifado,
                          const QVariant& idioma, const QVariant& produto = {}, const QVariant& pallet = {},
                          bool confirma = true);
    // The pallet of a piece that passed its checks: the shipping pallet handed to the lot, or the frame's,
    // in the transaction the item's insert then joins (rolled back when this fails); null for none.
    QVariant palletDaPeca(const ItemLido& lido, const QVariant& almoxarifado);
    // One piece of a read box; see RegistraLeitura.
    ItemRegistrado registraPeca(const ItemLido& lido, const ItemDigitado& peca, bool* paraLeituraPallet);

    const ContextoRecepcao& m_contexto;
    const int m_limiteEsperaMs;          // longest wait for a row another station holds
    norva::Query Q_AddItemLoteDevolucao; // prepared once, executed per item
    QHash<int, QVariant> m_almoxarifados;
};
