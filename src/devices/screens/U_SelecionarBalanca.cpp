/*
 * Lets the operator pick one of a workstation's scales from a combo box fed by a single query.
 * setarParametros runs the query and fills the combo in row order, so a combo index is also a
 * query row. cmbBalancaChange moves the query cursor along with the combo, and spSelecionarClick
 * takes the row the cursor is on. setarParametros has to run before the dialog is shown: until
 * then the query is closed and OK does nothing.
 */
#include "U_SelecionarBalanca.h"

#include "platform/core/EventGuard.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// A scale's connection: its serial port, else its address and port number.
QString chaveConexao(const QString& alias) {
    // An empty PORTA counts as null, so the key falls through to the address; a null IP_PORTA adds
    // no colon. With alias I, a PORTA of COM3 gives the key COM3 whatever the address holds.
    return QStringLiteral("coalesce(nullif(%1.PORTA, ''), %1.IP || coalesce(':' || %1.IP_PORTA, ''))")
        .arg(alias);
}

// The workstation's scales, the default first. INDICE numbers the workstation's connections from 0
// in port order (network scales after the serial ones), as the reception screen numbers its list.
QStringList textoQryBalanca() {
    // Grouping by the key gives scales that share a connection one INDICE: two scales on COM1 and
    // one on COM3 get 0, 0 and 1. row_number starts at 1, hence the - 1. INDICE is not the row's
    // place in this list, which is ordered by PADRAO, so the two must not be mixed up.
    return {
        QStringLiteral("SELECT PB.DESCRICAO_BALANCA,"),
        QStringLiteral("       PB.ID_PARAMETRO_BALANCA_ITEM,"),
        QStringLiteral("       PB.PORTA,"),
        QStringLiteral("       PB.ID_PARAMETRO_BALANCA,"),
        QStringLiteral("       PB.PADRAO,"),
        QStringLiteral("       B.ID_BALANCA,"),
        QStringLiteral("       CX.INDICE"),
        QStringLiteral("  FROM NORVA_PCP.PARAMETRO_BALANCA_ITEM PB"),
        QStringLiteral("  JOIN NORVA_PCP.BALANCA B ON B.ID_BALANCA = PB.ID_BALANCA"),
        QStringLiteral(
            "  JOIN NORVA_PCP.PARAMETRO_BALANCA P ON P.ID_PARAMETRO_BALANCA = PB.ID_PARAMETRO_BALANCA"),
        QStringLiteral("  JOIN (SELECT row_number() OVER (ORDER BY min(nullif(I.PORTA, '')), ") +
            chaveConexao(QStringLiteral("I")) + QStringLiteral(") - 1 INDICE,"),
        QStringLiteral("               ") + chaveConexao(QStringLiteral("I")) + QStringLiteral(" CONEXAO"),
        QStringLiteral("          FROM NORVA_PCP.PARAMETRO_BALANCA_ITEM I"),
        QStringLiteral("          JOIN NORVA_PCP.PARAMETRO_BALANCA PI ON PI.ID_PARAMETRO_BALANCA = "
                       "I.ID_PARAMETRO_BALANCA"),
        QStringLiteral("         WHERE PI.CODIGO_EMPRESA = :CODIGO_EMPRESA"),
        QStringLiteral("           AND PI.ESTACAO = :NOME_ESTACAO"),
        QStringLiteral("         GROUP BY ") + chaveConexao(QStringLiteral("I")) + QStringLiteral(") CX"),
        QStringLiteral("    ON CX.CONEXAO = ") + chaveConexao(QStringLiteral("PB")),
        QStringLiteral(" WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA"),
        QStringLiteral("   AND P.ESTACAO = :NOME_ESTACAO"),
        QStringLiteral(" ORDER BY PB.PADRAO DESC, PB.ID_PARAMETRO_BALANCA_ITEM"),
    };
}

} // namespace

TF_SelecionarBalanca::TF_SelecionarBalanca(QWidget* parent) : TF_Single_Form5(parent) {
    setObjectName(QStringLiteral("F_SelecionarBalanca"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setWindowModality(Qt::ApplicationModal);
    resize(349, 180);
    B_Sair->hide();
    spSelecionar = AdicionaBotao(QStringLiteral("spSelecionar"), [this] { spSelecionarClick(); });
    spCancelar = AdicionaBotao(QStringLiteral("spCancelar"), [this] { spCancelarClick(); });

    lblBalanca = new QLabel(ClientArea);
    lblBalanca->setObjectName(QStringLiteral("lblBalanca"));
    lblBalanca->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    cmbBalanca = new QComboBox(ClientArea);
    cmbBalanca->setObjectName(QStringLiteral("cmbBalanca"));
    cmbBalanca->setMinimumWidth(230);
    lblBalanca->setBuddy(cmbBalanca);
    auto* linha = new QHBoxLayout;
    linha->addWidget(lblBalanca);
    linha->addWidget(cmbBalanca, 1);
    auto* layout = new QVBoxLayout(ClientArea);
    layout->addStretch(1);
    layout->addLayout(linha);
    layout->addStretch(1);
    norva::connectGuarded(cmbBalanca, &QComboBox::currentIndexChanged, this,
                          &TF_SelecionarBalanca::cmbBalancaChange);

    // The text is set once; setarParametros only changes the two parameters and opens the query
    // again.
    qryBalanca.sql() = textoQryBalanca();
    // Runs last because it writes to the buttons and the label created above.
    retranslateUi();
}

void TF_SelecionarBalanca::retranslateUi() {
    TF_Single_Form5::retranslateUi();
    setWindowTitle(tr("Balanças"));
    spSelecionar->setText(tr("&OK"));
    spSelecionar->setToolTip(tr("Selecionar Balança"));
    spCancelar->setText(tr("&Cancelar"));
    spCancelar->setToolTip(tr("Fechar a tela"));
    lblBalanca->setText(tr("Balança"));
}

void TF_SelecionarBalanca::setarParametros(int codigoEmpresa, const QString& nomeEstacao,
                                           int idParametroBalancaItem) {
    icodigoEmpresa = codigoEmpresa;
    snomeEstacao = nomeEstacao;
    iidParametroBalancaItem = idParametroBalancaItem;
    // Cleared on each call, so closing the window by its title bar reports no choice even after an
    // earlier OK.
    bbalancaSelecionada = false;

    qryBalanca.close();
    qryBalanca.setParam(QStringLiteral("codigo_empresa"), codigoEmpresa);
    qryBalanca.setParam(QStringLiteral("nome_estacao"), nomeEstacao);
    qryBalanca.open();
    // 0 means that no scale is in use yet, and the search is skipped.
    if (idParametroBalancaItem != 0) {
        for (qryBalanca.first(); !qryBalanca.eof(); qryBalanca.next()) {
            if (qryBalanca.asInteger(QStringLiteral("id_parametro_balanca_item")) == idParametroBalancaItem)
                break;
        }
        // The scale in use is not among this workstation's: fall back to the first row, where the
        // query puts a default scale.
        if (qryBalanca.eof())
            qryBalanca.first();
    }
    // Kept because the loop that fills the combo runs the cursor to the end; the row is restored
    // afterwards.
    const int linhaAtual = qryBalanca.row();

    // Adding the first item to an empty combo makes it current, and without the block that signal
    // would let cmbBalancaChange move the cursor while the loop is walking it.
    const QSignalBlocker bloqueio(cmbBalanca);
    cmbBalanca->clear();
    for (qryBalanca.first(); !qryBalanca.eof(); qryBalanca.next())
        cmbBalanca->addItem(qryBalanca.asString(QStringLiteral("DESCRICAO_BALANCA")),
                            qryBalanca.value(QStringLiteral("ID_PARAMETRO_BALANCA_ITEM")));
    qryBalanca.seek(linhaAtual);
    cmbBalanca->setCurrentIndex(qryBalanca.isEmpty() ? -1 : linhaAtual);
}

// An index of -1 means that the combo has no current item, and the cursor stays where it is.
void TF_SelecionarBalanca::cmbBalancaChange(int index) {
    if (index >= 0)
        qryBalanca.seek(index);
}

void TF_SelecionarBalanca::spSelecionarClick() {
    if (!qryBalanca.isOpen() || qryBalanca.eof())
        return;
    iindiceBalancaSeleciona = int(qryBalanca.asInteger(QStringLiteral("INDICE")));
    const int idItem = int(qryBalanca.asInteger(QStringLiteral("ID_PARAMETRO_BALANCA_ITEM")));
    pparametroPeriferico = RetornaParametrizacaoPeriferico(icodigoEmpresa, snomeEstacao, idItem);
    // Set only after the parameters are loaded, so an exception while loading them leaves the
    // choice unreported.
    bbalancaSelecionada = true;

    norva::Query padrao(QStringLiteral("data_base"));
    padrao.sql() << QStringLiteral("UPDATE norva_pcp.parametro_balanca_item")
                 << QStringLiteral("   SET padrao = 1")
                 << QStringLiteral(" WHERE id_parametro_balanca_item = :id_parametro_balanca_item");
    padrao.setParam(QStringLiteral("id_parametro_balanca_item"),
                    int(pparametroPeriferico.id_parametro_balanca_item.toDouble()));
    padrao.execSql();
    close();
}

// Only the flag is cleared. The index and the parameters may still hold an earlier choice, so
// callers must check balancaSelecionada() before using them.
void TF_SelecionarBalanca::spCancelarClick() {
    bbalancaSelecionada = false;
    close();
}
