#pragma once

#include "framework/forms/TF_DetailGrid5.h"
#include "returns/AlmoxarifadoRecepcao.h"
#include "returns/AntenaRFIDRecepcao.h"
#include "returns/ContextoRecepcao.h"
#include "returns/FilaLeitura.h"
#include "returns/LeituraEtiqueta.h"
#include "returns/PesagemRecepcao.h"
#include "returns/RegistroItemDevolucao.h"

#include <QChar>
#include <QVariant>
#include <memory>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QRadioButton;
class QSpinBox;
class QTimer;
class QToolButton;
class TF_DevolucaoEntradaFisicaDetalhe;
class TF_FramePaletizar;
class TNumEdit;
namespace norva {
class ComDataPacket;
class ComPort;
class DBDateEdit;
class DBEdit;
class DBGrid;
class DBLookupCombo;
class Dataset;
class DatasetModel;
} // namespace norva

// The station where the goods of one report item are received back into stock: by reading box
// labels, weighing or typing. It reads its context from the header (the report item) and the list
// (the returns lot) that opened it; the rules live in the reception core, the screen wires its
// widgets to them.
class TF_DevolucaoEntradaFisicaDetalheProduto : public TF_DetailGrid5 {
    Q_OBJECT
public:
    explicit TF_DevolucaoEntradaFisicaDetalheProduto(TF_DevolucaoEntradaFisicaDetalhe* cabecalho);
    ~TF_DevolucaoEntradaFisicaDetalheProduto() override;

    // Tool bar.
    QToolButton* B_Balanca;
    QToolButton* B_Scanner;
    QToolButton* B_CarregarGrf;
    // Upper band: the report item's values beside the entry fields.
    QWidget* PanelDados;
    QButtonGroup* RG_FormaEntrada;
    QCheckBox* chkPaletizar;
    QComboBox* cbPortaPallet;
    QLabel* lblPortaPallet;
    QCheckBox* chkImprimirEtiqueta;
    norva::DBEdit* edtIdioma;
    QToolButton* btnIdioma;
    QLabel* lblIdioma;
    QComboBox* cbPortaImpressora;
    norva::DBEdit* EdtProduto;
    QToolButton* btnProduto;
    norva::DBEdit* Edit2; // SIF
    norva::DBEdit* Edit3; // return reason
    QToolButton* btnMotivo;
    QLabel* lblMotivo;
    norva::DBLookupCombo* DBLookupComboBox1;
    TNumEdit* NumEdit2;   // total weight
    TNumEdit* NumEdit4;   // weight entry
    TNumEdit* NumEdit3;   // total quantity
    TNumEdit* NumEdit5;   // quantity entry
    norva::DBEdit* Edit1; // box number
    norva::DBDateEdit* cxDateEdit1;
    norva::DBDateEdit* edtDataAbate;
    norva::DBDateEdit* edtDataValidade;
    norva::DBEdit* edtAlmoxarifado;
    QToolButton* btnAlmoxarifado;
    QLabel* lblAlmoxarifado;
    QLabel* lblRotuloAlmoxarifado;
    // Lower band.
    QWidget* PanelBalanca;
    QLabel* lblPesoBruto;
    QLabel* lblTara;
    QLabel* lblLiquido;
    TNumEdit* edtTara;
    QToolButton* B_Pesagem;
    QLabel* lblAguardandoPesagem;
    QLabel* lblSituacaoBalanca; // a silent or lost scale
    QCheckBox* chkPesagemAutomatica;
    QCheckBox* chkGancheira;
    QSpinBox* spnGancheira;
    QWidget* PanelCodigoBarras;
    norva::DBEdit* EdtCodBar;
    QCheckBox* chkEtiqPallet;
    QGroupBox* GrupoGrade;
    norva::Dataset* Q_ItemLoteDevolucao;
    norva::DatasetModel* DS_ItemLoteDevolucao;
    norva::Dataset* Q_Destino; // the destinations offered by the drop-down and the grid
    norva::DBGrid* cxGrid1;
    QToolButton* B_ExcluiItem;
    TF_FramePaletizar* F_FramePaletizar1; // visible only while palletizing

    ContextoRecepcao contexto;
    std::unique_ptr<RegistroItemDevolucao> registro;
    std::unique_ptr<ResumoDestinos> resumoDestinos;
    AntenaRFIDRecepcao antena;
    std::unique_ptr<LeituraEtiqueta> leitura;
    std::unique_ptr<PesagemRecepcao> pesagem;
    std::unique_ptr<FilaLeitura> filaLeitura; // the codes of the reader and the "CodBar" field, in turn
    norva::ComPort* ComPort1;                 // the serial bar-code reader
    norva::ComDataPacket* ComDataPacket1;     // its codes, ended by CR LF
    QTimer* TimerLeitorUSB;                   // empties typed codes of users without manual permission
    QString nomeTerminal;
    bool informouCaixa = false;

    // The mode of the radio group: "L" label, "B" scale, "M" manual.
    QChar FormaEntrada() const;
    // A click on the radio group: the mode restrictions, then the mode change.
    void FormaEntradaClick(QChar modo);
    void PaletizarClick();
    // "&Carregar GRF": the graphics packages of the screen's label layouts sent to a printer.
    void CarregarGrfClick();
    // "Balança": another of the workstation's scales.
    void BalancaClick();
    // The reader port's settings dialog.
    void ScannerClick();
    void HabilitaImpressaoEtiqueta();
    void ImprimirEtiquetaClick();
    void HabilitaFiltrosGrade(bool ativa);
    // The serial reader listening again (before and after each code).
    void LiberaLeituraPorta();
    void setaFocoAposLeitura();
    // Leaving the "CodBar" field with a code hands it to the reading.
    void SaiCodBar();

    // Exit checks of the entry fields (also run after a search brings a value back).
    void SaiProduto();
    void SaiMotivo();
    void SaiAlmoxarifado();
    void SaiIdioma();
    // The typed-entry triggers.
    void SaiCaixa();
    void SaiSifOuDataProducao();
    void SaiQuantidade();
    void SaiDataAbate();
    void SaiDataValidade();
    void AdicionaItem();
    // The delete button: confirmation, the deletion rules, the pallet refresh.
    void ExcluiItem();

protected:
    void FormShow() override;
    void FormClose(bool& podeFechar) override;
    bool FormKeyPress(QKeyEvent* event) override;
    void retranslateUi() override;

private:
    QString titulo() const; // with the workstation's name
    void montaBarra();
    void montaDados();
    void montaEntrada(QGridLayout* grade);
    void montaOpcoes(QGridLayout* grade);
    void montaPainelBalanca();
    void montaGrade();
    void ligaCampos();
    void aplicaModo(QChar modo);
    void abreItens();
    double idLote() const;
    // The palletizing frame's list for the product of the grid's current row.
    void atualizaPallets();
    void moveuNaGrade();
    void atualizaTotais();
    void limpaEntrada();
    void pesquisa(norva::DBEdit* campo, const QString& sql, int resultado, int campoInicial,
                  int operadorInicial, void (TF_DevolucaoEntradaFisicaDetalheProduto::*saida)());
    ItemDigitado itemDigitado() const;
    void focaCampo(CampoRecepcao campo);
    // Items of a product that moves by RFID, on a workstation with an antenna, are bound to its tag.
    void vinculaTags();
    void SetarConfiguracaoLeitor();
    void ligaPesagem();
    void montaLeitura();
    CamposLeitura camposLeitura() const;
    // After each box a reading registered: the grid, the totals and a full pallet closed.
    void itemLido();
    bool eventFilter(QObject* watched, QEvent* event) override;
    void foca(QWidget* campo);
    static void habilita(QWidget* campo, bool habilitado);

    // Tares of the box a typed entry found (v_tara_embalagem, v_tara_caixa, v_tara_total).
    struct Taras {
        double embalagem = 0;
        double caixa = 0;
        double total = 0;
    };

    TF_DevolucaoEntradaFisicaDetalhe* m_cabecalho;
    Taras m_taras;
    QString m_somOk;
    bool m_somHabilitado = false;
    bool m_filtrosAtivos = false;
    QList<QLabel*> m_rotulos;
    QList<QWidget*> m_linhaDataAbate;
    QList<QWidget*> m_linhaDataValidade;
    QList<QRadioButton*> m_modos;
};
