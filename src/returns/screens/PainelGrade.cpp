/*
 * Lays out the grid of received items, with its sums, delete button and context menu, over a model
 * the caller supplies. The constructor sets no columns: retranslateUi does, so it has to run once
 * the panel is built, and permiteDestino runs it again because the editable flag travels in the
 * column list.
 */
#include "PainelGrade.h"

#include "ControlesTela.h"
#include "DestinoItemDelegate.h"
#include "platform/database/DatasetModel.h"
#include "platform/widgets/DBGrid.h"

#include <QAction>
#include <QHBoxLayout>
#include <QMenu>
#include <QTableView>
#include <QToolButton>

namespace {
// The grid's one editable column.
constexpr int kColunaDestino = 9;
} // namespace

PainelGrade::PainelGrade(norva::DatasetModel* itens, QComboBox* destinos, QWidget* parent)
    : QGroupBox(parent), m_itens(itens) {
    setObjectName(QStringLiteral("GrupoGrade"));
    auto* dentro = new QHBoxLayout(this);
    cxGrid1 = nomeado(new norva::DBGrid(this), QStringLiteral("cxGrid1"));
    cxGrid1->setModel(itens);
    cxGrid1->setFooter(QStringLiteral("PESO"), norva::DBGrid::FooterKind::Sum, QStringLiteral("0.000"));
    cxGrid1->setFooter(QStringLiteral("QUANTIDADE"), norva::DBGrid::FooterKind::Sum);
    // The delegate is tied to a position, not to a field, so kColunaDestino has to match the place
    // of DESC_DESTINO in retranslateUi: counting from 0, ID_ITEM_LOTE_DEVOLUCAO is 0 and
    // DESC_DESTINO is 9.
    cxGrid1->view()->setItemDelegateForColumn(kColunaDestino,
                                              new DestinoItemDelegate(destinos, itens, cxGrid1->view()));
    B_ExcluiItem = nomeado(new QToolButton(this), QStringLiteral("B_ExcluiItem"));
    B_ExcluiItem->setText(QStringLiteral("-"));
    auto* menu = new QMenu(this);
    QAction* ativa = menu->addAction(tr("A&tivar Filtros"));
    ativa->setObjectName(QStringLiteral("AtivarFiltros"));
    connect(ativa, &QAction::triggered, this, &PainelGrade::ativaFiltros);
    QAction* exclui = menu->addAction(tr("&Exclui"));
    // Goes through the button, so the menu and the button share one handler, and a disabled button
    // makes the menu entry do nothing.
    connect(exclui, &QAction::triggered, B_ExcluiItem, &QToolButton::click);
    cxGrid1->view()->setContextMenuPolicy(Qt::CustomContextMenu);
    // The position comes in viewport coordinates, so the viewport maps it to the screen; mapping
    // from the view would shift the menu by the height of the headings.
    connect(cxGrid1->view(), &QWidget::customContextMenuRequested, this, [this, menu](const QPoint& onde) {
        menu->popup(cxGrid1->view()->viewport()->mapToGlobal(onde));
    });
    dentro->addWidget(cxGrid1, 1);
    dentro->addWidget(B_ExcluiItem, 0, Qt::AlignTop);
}

void PainelGrade::retranslateUi() {
    B_ExcluiItem->setToolTip(tr("Exclui Item"));
    m_itens->setColumns({
        {QStringLiteral("ID_ITEM_LOTE_DEVOLUCAO"), tr("Código"), 60},
        {QStringLiteral("CODIGO_PRODUTO"), tr("Produto"), 60},
        {QStringLiteral("DESC_PRODUTO"), tr("Descrição"), 200},
        {QStringLiteral("PESO"), tr("Peso"), 70},
        {QStringLiteral("QUANTIDADE"), tr("Qtde"), 50},
        {QStringLiteral("NUMERO_CAIXA"), tr("No. Caixa"), 100},
        {QStringLiteral("CODIGO_SIF"), tr("SIF"), 50},
        {QStringLiteral("DESCRICAO_DATA_PRODUCAO"), tr("Produção"), 80},
        {QStringLiteral("DESC_FORMA_ENTRADA"), tr("Forma Entrada"), 90},
        {QStringLiteral("DESC_DESTINO"), tr("Destino"), 140, true, m_destinoEditavel},
    });
}

void PainelGrade::permiteDestino(bool permite) {
    m_destinoEditavel = permite;
    retranslateUi();
}
