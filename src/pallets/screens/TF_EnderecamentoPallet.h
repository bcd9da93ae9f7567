#pragma once

#include "devices/ParametrizacaoPeriferico.h"
#include "framework/forms/TF_Single_Form5.h"
#include "pallets/EnderecamentoPallet.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;
class TF_ImpressaoEtiquetasMensagem;
class TNumEdit;
namespace norva {
class ComDataPacket;
class ComPort;
class DBGrid;
class DatasetModel;
} // namespace norva

// "Endereçamento Pallets": chamber, address and pallet labels read with the workstation's serial
// reader or typed into the bar-code field; every pallet read is allocated to the address
// ("Entrada") or released ("Saída") with the others read in this run. A thin shell over
// EnderecamentoPallet.
class TF_EnderecamentoPallet : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_EnderecamentoPallet(QWidget* parent = nullptr);
    ~TF_EnderecamentoPallet() override;

    EnderecamentoPallet enderecamento;
    TParametrizacaoPeriferico parametroPeriferico;

    QToolButton* B_Consulta;
    QToolButton* B_CodBarManual;
    QToolButton* B_Configurar;
    QWidget* PanelCodBar;
    QLineEdit* EdtCodBar;
    QGroupBox* PanelOperacao;
    QRadioButton* rbEntrada;
    QRadioButton* rbSaida;
    QWidget* PanelCamara;
    QPushButton* btnCamara;
    TNumEdit* nEdtCamara;
    QToolButton* btnPesquisaCamara;
    QLabel* lblCamara;
    QWidget* PanelEndereco;
    QPushButton* btnEndereco;
    TNumEdit* nEdtEndereco;
    QToolButton* btnPesquisaEndereco;
    QLabel* lblEndereco;
    norva::DBGrid* cxGrid1;
    norva::ComPort* ComPort3;
    norva::ComDataPacket* ComDataPacketLeitor;
    TF_ImpressaoEtiquetasMensagem* F_ImpressaoEtiquetasMensagem = nullptr;

protected:
    void FormShow() override;
    void FormClose(bool& podeFechar) override;
    bool FormKeyPress(QKeyEvent* event) override;
    void retranslateUi() override;
    // The entries keep their value on entering, to tell a changed chamber or address on leaving.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void MostraMensagem(const QString& titulo, const QString& detalhe);
    void Foca(CampoEnderecamento campo);
    // The fields show the state of the rules again.
    void MostraEstado();
    // Runs a rule and shows the state afterwards, also when it refused.
    void Executa(const std::function<void()>& regra);
    void LeCodigo(const QString& codigo);
    void PesquisaCamara();
    void PesquisaEndereco();
    void CodBarManual(const QString& titulo, const QString& rotulo);
    void Consulta();
    // The serial reader's settings dialog: the port closes, takes the settings chosen, keeps them in
    // PORT.INI of the working folder and reads again.
    void Configurar();
    bool leitorSerial() const;

    norva::DatasetModel* m_modelo;
};
