#pragma once

#include "framework/forms/TF_Single_Form5.h"
#include "framework/search/ResultTableModel.h"
#include "platform/database/Query.h"

class QLabel;
class QPagedPaintDevice;
class QTableView;
class QToolButton;

// "Inconsistências Contábeis": the inconsistencies the server recorded for a failed online accounting
// of this session, in a grid with their count, printable as an A4 report.
class TF_ProcessarContabilizacaoInconsistencia : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_ProcessarContabilizacaoInconsistencia(QWidget* parent = nullptr);

    norva::Query Q_Inconsistencia;
    QTableView* Grid;
    QLabel* Rodape;
    QToolButton* B_Imprime;
    QString sEmpresaContabil;
    QString sPeriodoContabil;

    // Opens the inconsistencies afresh; returns how many there are.
    int AbreInconsistencias();
    // Sends the report straight to the default printer.
    void B_ImprimeClick();
    // Draws the report "Relação Inconsistências Contabilização" on `device` (A4 pages).
    void Relatorio(QPagedPaintDevice& device) const;

protected:
    void retranslateUi() override;

private:
    ResultTableModel m_rows;
};

// The accounting branch of the error form: the server publishes the session's inconsistencies, the
// dialog shows them when there are any, and the server's rows are cleared at the end in every case.
void ProcessaInconsistenciasContabeis();
