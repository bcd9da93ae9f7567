#pragma once

#include "framework/forms/TF_DetailGrid5.h"
#include "returns/reading/LeituraEtiqueta.h"
#include "returns/reception/AlmoxarifadoRecepcao.h"
#include "returns/reception/AntenaRFIDRecepcao.h"
#include "returns/reception/ContextoRecepcao.h"
#include "returns/reception/RegistroItemDevolucao.h"
#include "returns/weighing/PesagemRecepcao.h"

#include <QChar>
#include <QVariant>
#include <memory>

class PainelBalanca;
class PainelCampos;
class PainelGrade;
class PainelLeitura;
class PainelOpcoes;
class QTimer;
class QToolButton;
class TF_DevolucaoEntradaFisicaDetalhe;
class TF_FramePaletizar;
class TVisualizacaoEtiqueta;
class TelaEtiquetaRecepcao;
namespace norva {
class ComDataPacket;
class ComPort;
class DBEdit;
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
    // Upper band: the entry fields beside the report item's values, and the options.
    QWidget* PanelDados;
    PainelCampos* PanelCampos;
    PainelOpcoes* GrupoEntradaFisica;
    // Lower band: the scale or the label reading, then the items and the palletizing frame.
    PainelBalanca* PanelBalanca;
    PainelLeitura* PanelCodigoBarras;
    PainelGrade* GrupoGrade;
    norva::Dataset* Q_ItemLoteDevolucao;
    norva::DatasetModel* DS_ItemLoteDevolucao;
    norva::Dataset* Q_Destino;                   // the destinations offered by the drop-down and the grid
    TF_FramePaletizar* F_FramePaletizar1;        // visible only while palletizing
    TVisualizacaoEtiqueta* VisualizacaoEtiqueta; // the last box label that reached the printer

    ContextoRecepcao contexto;
    std::unique_ptr<RegistroItemDevolucao> registro;
    std::unique_ptr<ResumoDestinos> resumoDestinos;
    std::unique_ptr<NomesAlmoxarifado> nomesAlmoxarifado; // of the grid's rows
    AntenaRFIDRecepcao antena;
    std::unique_ptr<LeituraEtiqueta> leitura;
    std::unique_ptr<PesagemRecepcao> pesagem;
    norva::ComPort* ComPort1;             // the serial bar-code reader
    norva::ComDataPacket* ComDataPacket1; // its codes, ended by CR LF
    QTimer* TimerLeitorUSB;               // empties typed codes of users without manual permission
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
    void montaPaineis();
    void ligaOpcoes();
    void ligaCampos();
    void ligaGrade();
    void ligaPainelBalanca();
    void aplicaModo(QChar modo);
    void abreItens();
    // A registered item joins the grid, and its weight the summary, without reading them again.
    void acrescentaItem(const ItemRegistrado& registrado);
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
    // After each box a reading registered: the grid, the totals and a full pallet of its product closed.
    void itemLido(const ItemRegistrado& registrado);
    bool eventFilter(QObject* watched, QEvent* event) override;
    void foca(QWidget* campo);
    // Where the next box starts: "CodBar" in label mode, the SIF otherwise.
    void focaEntrada();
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
    bool m_saiuPeloTeclado = false;       // the last field of a typed box was left with Tab or Enter
    TelaEtiquetaRecepcao* m_telaEtiqueta; // what the label generator tells the screen
};
