/*
 * Builds a three-column form that sets the values of a report item beside the fields for entering
 * the received one. The constructor installs the grid, then fills the labels and read-only values,
 * then the entry fields. The rows of the two optional dates are gathered in lists during both
 * steps, so that mostraDatas can show or hide each as a unit. The captions are set by
 * retranslateUi, which relies on the order in which the labels were added.
 */
#include "PainelCampos.h"

#include "ControlesTela.h"
#include "framework/numedit/TNumEdit.h"
#include "platform/widgets/FieldControls.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

namespace {
// Row of each entry in the grid; row 0 holds the report item's title.
enum Linha {
    // The order is shared with the lists in montaValoresBoletim and with the captions in
    // retranslateUi. A new row has to be added at the same place in all of them, or labels and
    // values drift apart.
    Produto = 1,
    Sif,
    Motivo,
    Destino,
    Peso,
    Quantidade,
    Caixa,
    Producao,
    Abate,
    Validade,
    Almoxarifado
};
} // namespace

PainelCampos::PainelCampos(norva::Dataset* itemBoletim, norva::Dataset* destinos, QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("PainelCampos"));
    // Passing the panel as parent installs the grid as its layout, and both build steps fetch it
    // from there.
    auto* grade = new QGridLayout(this);
    grade->setContentsMargins(0, 0, 0, 0);
    grade->setHorizontalSpacing(6);
    grade->setVerticalSpacing(3);
    // Has to run before montaEntradas: it assigns the lists of the date rows, and the later step
    // appends to them. The other way round, the entry fields would be lost from the lists.
    montaValoresBoletim(itemBoletim);
    montaEntradas(destinos);
    grade->setColumnStretch(1, 2);
    grade->setColumnStretch(2, 3);
}

void PainelCampos::montaValoresBoletim(norva::Dataset* itemBoletim) {
    auto* grade = static_cast<QGridLayout*>(layout());
    // Column 0 the labels, 1 the report item's values, 2 the entry fields.
    const QStringList rotulos = {
        QStringLiteral("lblProduto"),      QStringLiteral("lblSif"),          QStringLiteral("lblMotivo"),
        QStringLiteral("lblDestino"),      QStringLiteral("lblPeso"),         QStringLiteral("lblQuantidade"),
        QStringLiteral("lblNumeroCaixa"),  QStringLiteral("lblDataProducao"), QStringLiteral("lblDataAbate"),
        QStringLiteral("lblDataValidade"), QStringLiteral("lblAlmoxarifado")};
    // Runs parallel to rotulos, one dataset field per row. An empty name marks a row for which the
    // report item has nothing to show, as with Destino and Almoxarifado.
    const QStringList valoresBoletim = {QStringLiteral("DESC_PRODUTO"),
                                        QStringLiteral("CODIGO_SIF"),
                                        QStringLiteral("DESCRICAO_MOTIVO"),
                                        QString(),
                                        QStringLiteral("PESO"),
                                        QStringLiteral("QUANTIDADE"),
                                        QStringLiteral("NUMERO_CAIXA"),
                                        QStringLiteral("DATA_PRODUCAO"),
                                        QStringLiteral("DATA_ABATE"),
                                        QStringLiteral("DATA_VALIDADE"),
                                        QString()};
    auto* titulo = nomeado(new QLabel(this), QStringLiteral("lblBoletimOcorrencia"));
    // The title goes in first, so that position 0 of m_rotulos matches the first caption in
    // retranslateUi.
    m_rotulos.append(titulo);
    grade->addWidget(titulo, 0, 1);
    // Index i belongs to grid row i + 1, because the title has row 0: i = 0 is Produto and i = 10
    // is Almoxarifado.
    for (int i = 0; i < rotulos.size(); ++i) {
        auto* rotulo = nomeado(new QLabel(this), rotulos[i]);
        m_rotulos.append(rotulo);
        grade->addWidget(rotulo, i + 1, 0);
        // Each row's values sit in one container, so a row with two fields still takes a single
        // cell and can be hidden through a single widget.
        QWidget* valor = new QWidget(this);
        auto* valores = new QHBoxLayout(valor);
        valores->setContentsMargins(0, 0, 0, 0);
        // The product shows its code beside its description.
        const QStringList campos = i + 1 == Produto
                                       ? QStringList{QStringLiteral("CODIGO_PRODUTO"), valoresBoletim[i]}
                                       : QStringList{valoresBoletim[i]};
        for (const QString& campo : campos) {
            // The container is still added for such a row, just without a field in it.
            if (campo.isEmpty())
                continue;
            auto* e = new norva::DBEdit(valor);
            e->setObjectName(QStringLiteral("txtBoletim_") + campo);
            e->setReadOnly(true);
            // Together with the read-only setting this keeps the keyboard on the entry fields.
            e->setFocusPolicy(Qt::NoFocus);
            e->link().bind(itemBoletim, campo);
            // The code and the description share the width 1 to 3, so the code gets about a
            // quarter of it.
            valores->addWidget(e, campo == QStringLiteral("CODIGO_PRODUTO") ? 1 : 3);
        }
        valor->setObjectName(QStringLiteral("txtBoletim") + QString::number(i));
        grade->addWidget(valor, i + 1, 1);
        // The label and the value container are kept here. The matching entry field joins them in
        // montaEntradas.
        if (i + 1 == Abate)
            m_linhaDataAbate = {rotulo, valor};
        else if (i + 1 == Validade)
            m_linhaDataValidade = {rotulo, valor};
        else if (i + 1 == Almoxarifado)
            lblRotuloAlmoxarifado = rotulo;
    }
}

void PainelCampos::montaEntradas(norva::Dataset* destinos) {
    auto* grade = static_cast<QGridLayout*>(layout());
    // Each entry row: the fields at their natural width, a description taking the rest.
    const auto linha = [&](Linha i, std::initializer_list<QWidget*> campos) {
        auto* caixa = new QHBoxLayout();
        for (QWidget* campo : campos) {
            const bool descricao = qobject_cast<QLabel*>(campo) || qobject_cast<QComboBox*>(campo);
            if (!descricao && !qobject_cast<QToolButton*>(campo))
                campo->setFixedWidth(150);
            caixa->addWidget(campo, descricao ? 1 : 0);
        }
        // In a row where nothing else stretches, this takes up the spare width and keeps the
        // fields at the left.
        caixa->addStretch(0);
        grade->addLayout(caixa, i, 2);
    };
    EdtProduto = nomeado(new norva::DBEdit(this), QStringLiteral("EdtProduto"));
    btnProduto = botaoBusca(QStringLiteral("btnProduto"), this);
    linha(Produto, {EdtProduto, btnProduto});
    Edit2 = nomeado(new norva::DBEdit(this), QStringLiteral("Edit2"));
    linha(Sif, {Edit2});
    Edit3 = nomeado(new norva::DBEdit(this), QStringLiteral("Edit3"));
    btnMotivo = botaoBusca(QStringLiteral("btnMotivo"), this);
    lblMotivo = nomeado(new QLabel(QStringLiteral("-"), this), QStringLiteral("lblDescricaoMotivo"));
    linha(Motivo, {Edit3, btnMotivo, lblMotivo});
    DBLookupComboBox1 = nomeado(new norva::DBLookupCombo(this), QStringLiteral("DBLookupComboBox1"));
    DBLookupComboBox1->setLookup(destinos, QStringLiteral("Código"), QStringLiteral("Descrição"));
    linha(Destino, {DBLookupComboBox1});
    NumEdit2 = campoNumero(QStringLiteral("NumEdit2"), 3, this);
    NumEdit4 = campoNumero(QStringLiteral("NumEdit4"), 3, this);
    // Of the two weight fields only NumEdit4 accepts typing. The quantity pair below works the
    // same way, with NumEdit5 as the editable one.
    NumEdit2->setReadOnly(true);
    linha(Peso, {NumEdit2, NumEdit4});
    NumEdit3 = campoNumero(QStringLiteral("NumEdit3"), 0, this);
    NumEdit5 = campoNumero(QStringLiteral("NumEdit5"), 0, this);
    NumEdit3->setReadOnly(true);
    linha(Quantidade, {NumEdit3, NumEdit5});
    Edit1 = nomeado(new norva::DBEdit(this), QStringLiteral("Edit1"));
    semMenuDeContexto(Edit1);
    linha(Caixa, {Edit1});
    cxDateEdit1 = campoData(QStringLiteral("cxDateEdit1"), this);
    linha(Producao, {cxDateEdit1});
    edtDataAbate = campoData(QStringLiteral("edtDataAbate"), this);
    linha(Abate, {edtDataAbate});
    // Completes the row's list with its third widget, so the entry field is shown and hidden along
    // with its label and report value.
    m_linhaDataAbate.append(edtDataAbate);
    edtDataValidade = campoData(QStringLiteral("edtDataValidade"), this);
    linha(Validade, {edtDataValidade});
    m_linhaDataValidade.append(edtDataValidade);
    edtAlmoxarifado = nomeado(new norva::DBEdit(this), QStringLiteral("edtAlmoxarifado"));
    btnAlmoxarifado = botaoBusca(QStringLiteral("btnAlmoxarifado"), this);
    lblAlmoxarifado = nomeado(new QLabel(this), QStringLiteral("lblNomeAlmoxarifado"));
    linha(Almoxarifado, {edtAlmoxarifado, btnAlmoxarifado, lblAlmoxarifado});

    // Tab follows the rows from top to bottom. The search buttons are left out because they take
    // no focus. Each field is chained to the one before it, so a new field must be put at its
    // place in this list.
    QWidget* ordem[] = {EdtProduto,     Edit2,    Edit3, DBLookupComboBox1, NumEdit2,     NumEdit4,
                        NumEdit3,       NumEdit5, Edit1, cxDateEdit1,       edtDataAbate, edtDataValidade,
                        edtAlmoxarifado};
    for (size_t i = 1; i < std::size(ordem); ++i)
        setTabOrder(ordem[i - 1], ordem[i]);
}

void PainelCampos::retranslateUi() {
    // One caption for each label in m_rotulos, in the same order: the title and then the eleven
    // rows. A label added there without a text here would read past the end of this list.
    const QStringList textos = {tr("Boletim de Ocorrência"),
                                tr("Produto"),
                                tr("SIF"),
                                tr("Motivo"),
                                tr("Destino"),
                                tr("Peso"),
                                tr("Quantidade"),
                                tr("No. Caixa"),
                                tr("Data Produção"),
                                tr("Data Abate"),
                                tr("Data Validade"),
                                tr("Almoxarifado")};
    for (int i = 0; i < m_rotulos.size(); ++i)
        m_rotulos[i]->setText(textos[i]);
    NumEdit5->setToolTip(tr("Quantidade Peças"));
}

// Only the visibility changes. A hidden date field keeps the value it holds, so hiding it does not
// clear the entry.
void PainelCampos::mostraDatas(bool dataAbate, bool dataValidade) {
    for (QWidget* w : m_linhaDataAbate)
        w->setVisible(dataAbate);
    for (QWidget* w : m_linhaDataValidade)
        w->setVisible(dataValidade);
}
