#pragma once

#include "framework/forms/TF_Single_Form5.h"
#include "labels/PacotesGrf.h"

class QTabWidget;
class QTableView;
class QToolButton;
class TabelaSelecao;

// Choice of the printer graphics packages to upload: those the layouts under key 99 of
// NORVA.CLAUSULA_IN need come chosen; "&Porta" picks the printer port and "&Arquivos" opens the
// files of the chosen packages for sending.
class TF_ImpressaoEtiquetaInternaGRF : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_ImpressaoEtiquetaInternaGRF(QWidget* parent = nullptr);

    TPacotesGrf Pacotes;

    QToolButton* btnConfirmar; // "&Arquivos"
    QToolButton* btnPorta;
    QTabWidget* PageControl1;
    QWidget* TabPacotes;
    QWidget* TabLayouts;
    QTableView* GridPacotes;
    QTableView* GridLayouts;
    QToolButton* btnSelecionarTodos;
    QToolButton* btnDesmarcarTodos;
    QToolButton* btnInverterSelecao;

protected:
    void FormShow() override;
    void B_SairClick() override;
    void retranslateUi() override;

private:
    void btnConfirmarClick();
    void btnPortaClick();
    void altera(void (TPacotesGrf::*acao)());

    TabelaSelecao* m_pacotes;
    TabelaSelecao* m_layouts;
};

// "&Carregar GRF" of a screen that prints labels: lists `layouts` under key 99 of NORVA.CLAUSULA_IN
// (the earlier list forgotten), shows the package choice modally over `parent` and frees it.
void CarregaGRF(const QList<double>& layouts, QWidget* parent = nullptr);
