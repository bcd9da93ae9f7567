#pragma once

#include "DecodificacaoEtiqueta.h"
#include "EtiquetaGs1.h"
#include "FilaLeitura.h"
#include "ParametroCodigoBarras.h"
#include "platform/database/Query.h"
#include "returns/reception/RegistroItemDevolucao.h"

#include <QList>
#include <QScopeGuard>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <utility>

class ContextoRecepcao;

// The reception screen's fields and options as a reading finds them.
struct CamposLeitura {
    // Mode (formaEntrada), SIF, reason, destination, the quantity entry (pieces typed), the
    // slaughter-date and validity-date entries, warehouse and the label choice.
    ItemDigitado item;
    QString codigoProduto;       // the product field (EdtProduto)
    bool etiquetaPallet = false; // "Etiq. Pallet"
    QString portaPallet;         // the pallet printer-port list
    bool gancheira = false;      // "Gancheira" with its piece count
    int pecasGancheira = 1;
    double taraBalanca = 0;      // the scale panel's tare field
    double v_peso_capturado = 0; // scale mode: the weight captured
    double peso_item = 0;        // scale mode: the whole weight of a hook rack
};

// Reads the label codes of the reception of a report item (ComDataPacket1Packet, LerDispositivoEntrada,
// LerEtiquetaPallet): the code's layout by its length, or its GS1 fields by the company's identifiers,
// the box number, the checks against the shipped order and the occurrence report or the product's EAN,
// weights, tares and dates from the code, then the registration. Each refusal shows its message and throws
// norva::Abort, the reading's other errors reach the caller; the screen connects its fields and controls
// through the callbacks.
class LeituraEtiqueta {
public:
    LeituraEtiqueta(const ContextoRecepcao& contexto, RegistroItemDevolucao& registro);

    // A code from the serial reader, the "CodBar" field or another step: logged, then read as a
    // pallet label (a "P" label or a GS1 SSCC) or as a box label.
    void ComDataPacket1Packet(const QString& str);
    // Decodes DadosEntrada (a GS1 code or one of the plant's layouts), checks it and registers it.
    void LerDispositivoEntrada();
    // Reads every box of the pallet label in DadosEntrada until the first that stops the pallet.
    void LerEtiquetaPallet();
    // The checks of a box label alone, as the reading makes them, without logging, registering or
    // the reader's hooks: the decoded item, or the refusal shown and norva::Abort.
    ItemLido Confere(const QString& codigo);

    QString DadosEntrada;
    bool informouCaixa = false;
    bool paraLeituraPallet = false;
    ParametroCodigoBarras parametros; // the layout of the code being read
    // The company's GS1 identifiers of the reading's fields, read once with the reading.
    const MapeamentoGs1& mapeamentoGs1() const { return m_mapeamentoGs1; }

    // Every reading of the screen takes its turn here: the reader's and the field's codes through
    // ComDataPacket1Packet, and the codes a weighing builds.
    FilaLeitura fila{[this](const QString& codigo) {
        // Whatever the reading said (a refusal, a lost database), the scanner is next.
        const auto foco = qScopeGuard([this] { chama(setaFocoAposLeitura); });
        ComDataPacket1Packet(codigo);
    }};

    std::function<CamposLeitura()> campos; // the screen's fields now
    // Opens the serial reader again when it dropped; what it already received stays queued.
    std::function<void()> LiberaLeituraPorta;
    std::function<void()> setaFocoAposLeitura;
    std::function<void()> desligaFiltrosGrade; // HabilitaFiltrosGrade(false) when they are on
    std::function<void()> esvaziaProduto;      // empties the product field

private:
    struct Produto {
        QString codigo;
        double sequencial = 0;
    };
    // The checks of a box number in one statement (LeituraSql::ConferenciaCaixa): Q_ConferenciaCaixa
    // on the box's row.
    void confere(const QString& numeroCaixa, const CamposLeitura& campos);
    // The checks of several box numbers in that one statement, as the fields are now.
    void confereJuntas(const QStringList& numerosCaixa, const CamposLeitura& campos);
    QList<std::pair<QString, QVariant>> parametrosConferencia(const CamposLeitura& campos) const;
    Produto produtoDaCaixa();
    Produto produtoPorEan(const QString& codigo);
    // Sets m_gs1 when `codigo` is a GS1 code: a GS1 symbology identifier, the bracketed form, a Digital
    // Link URI, or a layout the plant marks as GS1 for its length; a GS1 code that does not read is
    // refused.
    void reconheceGs1(const QString& codigo);
    ItemLido decodifica(const QString& codigo, const CamposLeitura& tela);
    // The tares of a box the report does not know: the code's, else the product's (the scale's total).
    void tarasDoCodigo(ItemDigitado& item, const QString& codigo, const Produto& produto,
                       const CamposLeitura& c, int decimais);
    // The dates of a box the report does not know: the code's, else the server's day; the slaughter
    // date typed when the plant asks for it.
    void datasDoCodigo(ItemDigitado& item, const QString& codigo, const CamposLeitura& c);
    // Refuses a text no label holds: longer than any label, or with a control character other than
    // the group separator (or what the workstation's scanners send for it).
    void aceitaTexto(const QString& codigo);
    // Refuses a code that is no box label: a pallet label without the option, or a length without
    // a layout.
    void aceitaCodigoDeCaixa(bool temLayout);
    void chama(const std::function<void()>& f) const {
        if (f)
            f();
    }
    [[noreturn]] void para(const RecusaLeitura& recusa);
    [[noreturn]] void para(const QString& texto) { para(RecusaLeitura{texto}); }

    const ContextoRecepcao& m_contexto;
    RegistroItemDevolucao& m_registro;
    MapeamentoGs1 m_mapeamentoGs1;
    QString m_substitutoSeparadorGs1;   // what the workstation's scanners send for the group separator
    bool m_etiquetaPallet = false;      // of the code being read
    std::optional<EtiquetaGs1> m_gs1;   // the code being read, when it is GS1
    QVariant m_palletExpedicao;         // the shipping pallet of the pallet label being read
    bool m_conferidasComPallet = false; // Q_ConferenciaCaixa holds the boxes of that pallet label
    norva::Query Q_ConferenciaCaixa;
};
