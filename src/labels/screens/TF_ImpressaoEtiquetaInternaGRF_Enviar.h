#pragma once

#include "framework/forms/TF_Single_Form5.h"
#include "labels/PacotesGrf.h"

class QPlainTextEdit;
class QTableView;
class QToolButton;
class TabelaSelecao;

// The files of the chosen graphics packages: the operator unchecks those he does not want and
// "&Enviar" sends the others to the port `sPorta`, with each file's status and a log below.
class TF_ImpressaoEtiquetaInternaGRF_Enviar : public TF_Single_Form5 {
    Q_OBJECT
public:
    // Works on the file list of the package choice that opens it.
    explicit TF_ImpressaoEtiquetaInternaGRF_Enviar(QList<ArquivoGrf>& arquivos, QWidget* parent = nullptr);

    QString sPorta;

    QToolButton* btnEnviar;
    QTableView* GridArquivos;
    QPlainTextEdit* Memo1; // the log of the last sending

protected:
    void retranslateUi() override;

private:
    void btnEnviarClick();

    QList<ArquivoGrf>& m_arquivos;
    TabelaSelecao* m_tabela;
};
