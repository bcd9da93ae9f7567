/*
 * Adds multiple selection to the inherited search dialog and returns the chosen values as texts.
 * The caller fills parametrosPesquisa before Open, which sets the selection mode and shows or
 * hides the three extra buttons, then runs the inherited Open with the same parameters. The chosen
 * rows are read afterwards from the grid's own selection.
 */
#include "TF_PesquisaGlobal5Report.h"

#include <QItemSelectionModel>
#include <QTableView>
#include <QToolButton>

TF_PesquisaGlobal5Report* F_PesquisaGlobal5Report = nullptr;

TF_PesquisaGlobal5Report::TF_PesquisaGlobal5Report(QWidget* parent) : TF_PesquisaGlobal5(parent) {
    setObjectName(QStringLiteral("F_PesquisaGlobal5Report"));
    AdicionaDivisor();
    B_SelecionaTodos = AdicionaBotao(QStringLiteral("B_SelecionaTodos"), [this] { DBGrid1->selectAll(); });
    B_LimpaSelecao = AdicionaBotao(QStringLiteral("B_LimpaSelecao"), [this] { DBGrid1->clearSelection(); });
    B_InverteSelecao = AdicionaBotao(QStringLiteral("B_InverteSelecao"), [this] { InverteSelecao(); });
    // During the base constructor a virtual call does not reach this override, so the new buttons
    // get their texts here, once all three exist.
    retranslateUi();
}

void TF_PesquisaGlobal5Report::retranslateUi() {
    TF_PesquisaGlobal5::retranslateUi();
    B_SelecionaTodos->setText(tr("&Todos"));
    B_LimpaSelecao->setText(tr("&Nenhum"));
    B_InverteSelecao->setText(tr("In&verter"));
}

void TF_PesquisaGlobal5Report::InverteSelecao() {
    QItemSelection all(m_rows.index(0, 0), m_rows.index(m_rows.rowCount() - 1, m_rows.columnCount() - 1));
    DBGrid1->selectionModel()->select(all, QItemSelectionModel::Toggle | QItemSelectionModel::Rows);
}

QStringList TF_PesquisaGlobal5Report::Open() {
    const bool multipla = parametrosPesquisa.utilizaMultiplasSelecao;
    DBGrid1->setSelectionMode(multipla ? QAbstractItemView::MultiSelection
                                       : QAbstractItemView::SingleSelection);
    for (QToolButton* b : {B_SelecionaTodos, B_LimpaSelecao, B_InverteSelecao})
        b->setVisible(multipla);
    const QVariant atual = TF_PesquisaGlobal5::Open(
        parametrosPesquisa.Sql, parametrosPesquisa.ResultField, parametrosPesquisa.DefaultField,
        parametrosPesquisa.DefaultOperator, parametrosPesquisa.Style, {});
    // The inherited Open returns null both for a cancel and for an empty result column; m_ok tells
    // them apart.
    if (!m_ok)
        return {};
    if (!multipla)
        return atual.isNull() ? QStringList() : QStringList{ResultTableModel::displayText(atual)};
    QStringList escolhidos;
    // ResultField counts from 1, the result's columns from 0.
    const int column = parametrosPesquisa.ResultField - 1;
    QModelIndexList rows = DBGrid1->selectionModel()->selectedRows();
    // The selection model promises no row order; sorting returns the values in grid order,
    // whatever the order of the clicks.
    std::sort(rows.begin(), rows.end(),
              [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    for (const QModelIndex& row : rows)
        escolhidos.append(ResultTableModel::displayText(m_rows.result().value(row.row(), column)));
    return escolhidos;
}
