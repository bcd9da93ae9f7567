/*
 * Shows the addresses of one pallet or of a product's pallets in a grid bound to the query that
 * ConsultaPallet reopens. The list refreshes when the window shows and each time one of the two
 * number fields is left, and both values go to the rules together. The search buttons only put a
 * chosen number into their field, and the refresh belongs to the field's exit. Leaving the product
 * field also renews the product description.
 */
#include "TF_ConsultaPallet.h"

#include "framework/numedit/TNumEdit.h"
#include "framework/search/TF_PesquisaGlobal5.h"
#include "pallets/PalletSql.h"
#include "platform/core/EventGuard.h"
#include "platform/widgets/DBGrid.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

// Members are built in the order of their declaration, so `consulta` exists before the model takes
// the address of its dataset. ClientArea comes from the base class and is ready by then.
TF_ConsultaPallet::TF_ConsultaPallet(QWidget* parent)
    : TF_Single_Form5(parent), NumEdit1(new TNumEdit(ClientArea)), NumEdit2(new TNumEdit(ClientArea)),
      btnPesquisaPallet(new QToolButton(ClientArea)), btnPesquisaProduto(new QToolButton(ClientArea)),
      Label3(new QLabel(ClientArea)), DBGrid1(new norva::DBGrid(ClientArea)),
      m_rotuloPallet(new QLabel(ClientArea)), m_rotuloProduto(new QLabel(ClientArea)),
      m_modelo(new norva::DatasetModel(&consulta.Q_Pallet, this)) {
    setObjectName(QStringLiteral("F_ConsultaPallet"));
    setWindowModality(Qt::ApplicationModal);
    resize(460, 420);
    NumEdit1->setObjectName(QStringLiteral("NumEdit1"));
    NumEdit2->setObjectName(QStringLiteral("NumEdit2"));
    for (TNumEdit* campo : {NumEdit1, NumEdit2}) {
        campo->SetDecimals(0);
        campo->SetShowSeparator(true);
    }
    for (QToolButton* botao : {btnPesquisaPallet, btnPesquisaProduto})
        botao->setText(QStringLiteral("..."));
    auto* filtros = new QGridLayout;
    filtros->addWidget(m_rotuloPallet, 0, 0);
    filtros->addWidget(NumEdit1, 0, 1);
    filtros->addWidget(btnPesquisaPallet, 0, 2);
    filtros->addWidget(m_rotuloProduto, 1, 0);
    filtros->addWidget(NumEdit2, 1, 1);
    filtros->addWidget(btnPesquisaProduto, 1, 2);
    filtros->addWidget(Label3, 1, 3);
    filtros->setColumnStretch(3, 1);
    DBGrid1->setModel(m_modelo);
    auto* layout = new QVBoxLayout(ClientArea);
    layout->addLayout(filtros);
    layout->addWidget(DBGrid1, 1);

    // Leaving the pallet field needs only a new query. Leaving the product field goes through
    // SaiProduto, because the description beside it depends on the number.
    norva::connectGuarded(NumEdit1, &TNumEdit::exited, this, &TF_ConsultaPallet::Atualiza);
    norva::connectGuarded(NumEdit2, &TNumEdit::exited, this, &TF_ConsultaPallet::SaiProduto);
    norva::connectGuarded(btnPesquisaPallet, &QToolButton::clicked, this, &TF_ConsultaPallet::PesquisaPallet);
    norva::connectGuarded(btnPesquisaProduto, &QToolButton::clicked, this,
                          &TF_ConsultaPallet::PesquisaProduto);
    // Comes last because it writes captions into widgets and columns into the model, all of which
    // must exist. Called from a constructor, the virtual method resolves to this class's own
    // version.
    retranslateUi();
}

// Takes the same two steps as SaiProduto, so numbers put into the fields before the window opens
// are already searched and described when it appears.
void TF_ConsultaPallet::FormShow() {
    Label3->setText(ConsultaPallet::DescricaoProduto(NumEdit2->GetValue()));
    Atualiza();
}

void TF_ConsultaPallet::Atualiza() {
    consulta.Atualiza(NumEdit1->GetValue(), NumEdit2->GetValue());
}

void TF_ConsultaPallet::SaiProduto() {
    Label3->setText(ConsultaPallet::DescricaoProduto(NumEdit2->GetValue()));
    Atualiza();
}

// Focus goes to the field first, so the operator ends there and leaving it runs Atualiza; the
// method itself runs no query. A null result means that nothing was chosen and keeps the number
// already in the field.
void TF_ConsultaPallet::PesquisaPallet() {
    NumEdit1->setFocus();
    const QVariant pallet =
        F_PesquisaGlobal5->Open(PalletSql::PesquisaPalletConsulta(), 1, 2, 1, pgSingle, QString());
    if (!pallet.isNull())
        NumEdit1->SetValue(pallet.toDouble());
}

void TF_ConsultaPallet::PesquisaProduto() {
    NumEdit2->setFocus();
    const QVariant produto =
        F_PesquisaGlobal5->Open(PalletSql::PesquisaProdutoConsulta(), 1, 2, 1, pgSingle, QString());
    if (!produto.isNull())
        NumEdit2->SetValue(produto.toDouble());
}

bool TF_ConsultaPallet::FormKeyPress(QKeyEvent* event) {
    if (event->key() == Qt::Key_F2) {
        B_Sair->click();
        return true;
    }
    // F3 searches for whichever field has the focus. With the focus elsewhere it does nothing, yet
    // it still counts as handled and does not reach the base form.
    if (event->key() == Qt::Key_F3) {
        if (NumEdit1->hasFocus())
            btnPesquisaPallet->click();
        else if (NumEdit2->hasFocus())
            btnPesquisaProduto->click();
        return true;
    }
    return TF_Single_Form5::FormKeyPress(event);
}

void TF_ConsultaPallet::retranslateUi() {
    TF_Single_Form5::retranslateUi();
    setWindowTitle(tr("Consulta Pallet"));
    B_Sair->setText(tr("F2-&Sair"));
    AjustaLarguraBotao(B_Sair);
    m_rotuloPallet->setText(tr("Pallet"));
    m_rotuloProduto->setText(tr("Produto"));
    btnPesquisaPallet->setToolTip(tr("F4-Consulta"));
    btnPesquisaProduto->setToolTip(tr("F4-Consulta"));
    // The columns are set here and not in the constructor because their headings are translated
    // too. ENDERECO has to match a field name of the dataset behind the model.
    m_modelo->setColumns({{QStringLiteral("ENDERECO"), tr("ENDEREÇO"), 380}});
}
