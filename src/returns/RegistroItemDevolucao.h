#pragma once

#include "CaixaDigitada.h"
#include "EtiquetaItemDevolucao.h"
#include "platform/database/Query.h"

#include <QChar>
#include <QDate>
#include <QString>
#include <QVariant>
#include <functional>
#include <optional>

class ContextoRecepcao;

// The entry fields of the reception screen that a refusal sends the operator back to.
enum class CampoRecepcao { DataAbate, DataValidade, Almoxarifado, Idioma };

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

// What a typed entry registered.
struct ItemRegistrado {
    double idItemLoteDevolucao = 0;
    QString numeroCaixa;
    bool informouCaixa = false; // the box number was typed rather than generated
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

    std::function<void(CampoRecepcao)> focaCampo;
    std::function<void()> SinalizaSucesso; // the success sound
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
    // The warehouse code of the company for the typed text; null when there is none.
    QVariant almoxarifadoDaEmpresa(const QString& texto) const;
    double insere(const ItemDigitado& item, const QString& numeroCaixa, const QVariant& almoxarifado,
                  const QVariant& idioma);

    const ContextoRecepcao& m_contexto;
    norva::Query Q_AddItemLoteDevolucao; // prepared once, executed per item
};
