#pragma once

#include "TF_PesquisaGlobal5.h"

class QToolButton;

// What the caller of TF_PesquisaGlobal5Report fills before Open.
struct TParametrosPesquisa {
    QString Sql;
    int ResultField = 1;
    int DefaultField = 1;
    int DefaultOperator = 1;
    QString nomeCampoAtivo = QStringLiteral("ATIVO");
    pgStyle Style = pgWordSearch;
    bool utilizaMultiplasSelecao = false;
};

// The search dialog of the reports: like TF_PesquisaGlobal5, with an optional multiple selection (all
// rows, none, inverted) and a result list holding column `ResultField` of every chosen row.
class TF_PesquisaGlobal5Report : public TF_PesquisaGlobal5 {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal5Report(QWidget* parent = nullptr);

    TParametrosPesquisa parametrosPesquisa;

    // The chosen rows' values as texts; empty after cancel.
    QStringList Open();

    QToolButton* B_SelecionaTodos;
    QToolButton* B_LimpaSelecao;
    QToolButton* B_InverteSelecao;

    void InverteSelecao();

protected:
    void retranslateUi() override;
};

extern TF_PesquisaGlobal5Report* F_PesquisaGlobal5Report;
