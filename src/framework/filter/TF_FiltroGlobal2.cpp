/*
 * Lets the user edit a list of criteria and applies them to a dataset as its WHERE part. Filtro
 * drives it: it reads the dataset's columns and parameters, rebuilds the rows from the stored
 * criteria, shows the dialog and, after OK, stores the criteria and calls aplica. That method
 * builds the new statement, tries it on a separate query, and only then replaces the dataset's SQL
 * and reopens it. While the dialog is open the widgets in m_linhas hold the criteria; between
 * openings m_criterios does. m_ok becomes true only when the dataset has reopened with the new
 * statement.
 */
#include "TF_FiltroGlobal2.h"

#include "framework/search/SqlMarkers.h"
#include "platform/core/Dialogs.h"
#include "platform/core/EventGuard.h"
#include "platform/database/SqlText.h"
#include "platform/widgets/ModalLoop.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

using FilterClause::TCriterio;

namespace {

// These texts must stay the ones FilterClause accepts as connectors; any other is refused as an
// invalid criterion.
const QStringList kConectores{QStringLiteral("E"), QStringLiteral("OU")};
constexpr int kLarguraConector = 50;
constexpr int kLarguraCampo = 200;
constexpr int kLarguraOperador = 120;

} // namespace

TF_FiltroGlobal2::TF_FiltroGlobal2(QWidget* owner)
    : TF_Global_Form5(owner), m_criterios(new norva::Dataset(norva::kDataBase, this)) {
    setObjectName(QStringLiteral("F_FiltroGlobal2"));
    resize(720, 320);
    // The criteria live in memory only: the update statements are comments.
    m_criterios->setSql(
        QStringLiteral("select cast(null as varchar(2)) conector, cast(null as varchar(30)) campo, "
                       "cast(null as varchar(15)) operador, cast(null as varchar(40)) valor1, "
                       "cast(null as varchar(40)) valor2 where 1 = 0"));
    norva::UpdateSql& update = m_criterios->updateObject();
    update.modifySql = {QStringLiteral("/* inserido para permitir alterar */")};
    update.insertSql = {QStringLiteral("/* inserido para permitir inserir */")};
    update.deleteSql = {QStringLiteral("/* inserido para permitir excluir */")};

    // OK only notes the choice and closes. The filter is applied in Filtro after the modal loop
    // returns, so closing by Cancela or Escape leaves the flag false and the dataset untouched.
    B_OK = AdicionaBotao(QStringLiteral("B_OK"), [this] {
        m_confirmado = true;
        close();
    });
    B_Cancela = AdicionaBotao(QStringLiteral("B_Cancela"), [this] { close(); });
    AdicionaDivisor();
    B_Insere = AdicionaBotao(QStringLiteral("B_Insere"), [this] { NovoCriterio(); });
    B_Exclui = AdicionaBotao(QStringLiteral("B_Exclui"), [this] { ExcluiCriterio(); });

    auto* titulos = new QWidget(ClientArea);
    auto* titulosLayout = new QHBoxLayout(titulos);
    const char* const textos[] = {QT_TR_NOOP("Critério de Seleção"), QT_TR_NOOP("Campo"),
                                  QT_TR_NOOP("Operador"), QT_TR_NOOP("Valor")};
    const int larguras[] = {kLarguraConector, kLarguraCampo, kLarguraOperador, 0};
    for (int i = 0; i < 4; ++i) {
        auto* titulo = new QLabel(titulos);
        titulo->setObjectName(QString::fromLatin1(textos[i]));
        // Keeps the source text with the label, so retranslateUi can recognise the headings and
        // translate them again from the original and not from an earlier translation.
        titulo->setProperty("texto", QString::fromUtf8(textos[i]));
        // A width of 0 marks the value heading, which stretches over the remaining space as the
        // two value fields do in the rows.
        if (larguras[i] > 0)
            titulo->setFixedWidth(larguras[i]);
        titulosLayout->addWidget(titulo, larguras[i] > 0 ? 0 : 1);
    }
    m_painelLinhas = new QWidget;
    m_layoutLinhas = new QVBoxLayout(m_painelLinhas);
    // The stretch stays the last item and pushes the rows to the top; adicionaLinha inserts in
    // front of it.
    m_layoutLinhas->addStretch(1);
    auto* rolagem = new QScrollArea(ClientArea);
    rolagem->setWidgetResizable(true);
    rolagem->setWidget(m_painelLinhas);
    auto* layout = new QVBoxLayout(ClientArea);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(titulos);
    layout->addWidget(rolagem, 1);

    // Remembers the row that last had the focus. When the focus goes to a widget outside the rows,
    // the index is kept, so the delete command still knows which row is meant.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        for (int i = 0; i < m_linhas.size(); ++i)
            if (now && m_linhas.at(i).painel->isAncestorOf(now))
                m_linhaAtual = i;
    });
    retranslateUi();
}

void TF_FiltroGlobal2::retranslateUi() {
    setWindowTitle(tr("Filtro"));
    B_OK->setText(tr("&OK"));
    B_Cancela->setText(tr("&Cancela"));
    B_Insere->setText(QStringLiteral("+"));
    B_Insere->setToolTip(tr("Inserir"));
    B_Exclui->setText(QStringLiteral("-"));
    B_Exclui->setToolTip(tr("Excluir"));
    for (QLabel* titulo : ClientArea->findChildren<QLabel*>())
        if (titulo->property("texto").isValid())
            titulo->setText(tr(titulo->property("texto").toString().toUtf8().constData()));
}

bool TF_FiltroGlobal2::FormKeyPress(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        close();
        return true;
    }
    return false;
}

// Builds the widgets for one criterion and appends them to the layout and to m_linhas at the same
// position. The returned reference lasts only until the list changes.
TF_FiltroGlobal2::Linha& TF_FiltroGlobal2::adicionaLinha(const TCriterio& criterio) {
    auto* painel = new QWidget(m_painelLinhas);
    Linha linha{painel,
                new QComboBox(painel),
                new QComboBox(painel),
                new QComboBox(painel),
                new QLineEdit(painel),
                new QLineEdit(painel)};
    linha.conector->addItems(kConectores);
    linha.conector->setFixedWidth(kLarguraConector);
    linha.conector->setCurrentText(criterio.CONECTOR);
    linha.campo->addItems(m_campos);
    linha.campo->setFixedWidth(kLarguraCampo);
    // A stored column that the current dataset lacks gives index -1, which leaves the box with no
    // selection instead of picking another column.
    linha.campo->setCurrentIndex(int(m_campos.indexOf(criterio.CAMPO)));
    linha.operador->addItems(FilterClause::Operadores());
    linha.operador->setFixedWidth(kLarguraOperador);
    linha.operador->setCurrentText(criterio.OPERADOR);
    // The limit of 40 matches the varchar(40) columns in which the criteria are stored.
    linha.valor1->setMaxLength(40);
    linha.valor1->setText(criterio.VALOR1);
    linha.valor2->setMaxLength(40);
    linha.valor2->setText(criterio.VALOR2);
    auto* layout = new QHBoxLayout(painel);
    layout->setContentsMargins(0, 0, 0, 0);
    for (QWidget* w : std::initializer_list<QWidget*>{linha.conector, linha.campo, linha.operador})
        layout->addWidget(w);
    layout->addWidget(linha.valor1, 1);
    layout->addWidget(linha.valor2, 1);
    m_layoutLinhas->insertWidget(m_layoutLinhas->count() - 1, painel);
    m_linhas.append(linha);
    // The handler keeps the combo box pointer and looks the row up by it, because a Linha can move
    // in memory when the list grows or loses a row.
    QComboBox* operador = linha.operador;
    norva::connectGuarded(operador, &QComboBox::currentTextChanged, this, [this, operador] {
        for (Linha& l : m_linhas)
            if (l.operador == operador)
                operadorMudou(l);
    });
    // The values as they were stored, before the operator's rule applies to new changes.
    const QString v1 = linha.valor1->text();
    const QString v2 = linha.valor2->text();
    // Sets which fields are locked, but also clears those the operator does not use, so the saved
    // texts are put back afterwards. Read-only fields still accept setText.
    operadorMudou(m_linhas.last());
    m_linhas.last().valor1->setText(v1);
    m_linhas.last().valor2->setText(v2);
    return m_linhas.last();
}

// NULO locks and empties both values, ENTRE opens both, and the other operators open only the
// first. Emptying a locked field keeps a leftover value from being stored with the criterion.
void TF_FiltroGlobal2::operadorMudou(Linha& linha) {
    const QString operador = linha.operador->currentText();
    const bool nulo = operador == u"NULO";
    const bool entre = operador == u"ENTRE";
    linha.valor1->setReadOnly(nulo);
    linha.valor1->setCursor(nulo ? Qt::ForbiddenCursor : Qt::IBeamCursor);
    linha.valor2->setReadOnly(!entre);
    linha.valor2->setCursor(entre ? Qt::IBeamCursor : Qt::ForbiddenCursor);
    if (nulo)
        linha.valor1->clear();
    if (!entre)
        linha.valor2->clear();
}

// A new row starts as "E", the dataset's first column and IGUAL. It becomes the current row, so an
// immediate delete removes it.
void TF_FiltroGlobal2::NovoCriterio() {
    const Linha& linha = adicionaLinha({QStringLiteral("E"), CampoDefault, QStringLiteral("IGUAL"), {}, {}});
    m_linhaAtual = int(m_linhas.size()) - 1;
    linha.campo->setFocus();
}

void TF_FiltroGlobal2::ExcluiCriterio() {
    if (m_linhaAtual < 0 || m_linhaAtual >= m_linhas.size())
        return;
    // Deleting the panel also deletes the boxes and fields inside it, since they are its children.
    delete m_linhas.takeAt(m_linhaAtual).painel;
    // Keeps the index inside the list: removing row 2 of rows 0 to 2 selects row 1, and removing
    // the only row gives -1, which the check above turns into no action.
    m_linhaAtual = qMin(m_linhaAtual, int(m_linhas.size()) - 1);
}

// The values are listed in the field order of TCriterio, which has to match because the structure
// is filled by position.
QList<TCriterio> TF_FiltroGlobal2::Criterios() const {
    QList<TCriterio> criterios;
    for (const Linha& l : m_linhas)
        criterios.append({l.conector->currentText(), l.campo->currentText(), l.operador->currentText(),
                          l.valor1->text(), l.valor2->text()});
    return criterios;
}

// Closing and reopening empties the store, as its query returns no rows. The current rows are then
// added one by one in screen order.
void TF_FiltroGlobal2::guardaCriterios() {
    norva::Dataset& store = *m_criterios;
    store.close();
    store.open();
    for (const TCriterio& c : Criterios()) {
        store.append();
        store.setValue(QStringLiteral("CONECTOR"), c.CONECTOR);
        store.setValue(QStringLiteral("CAMPO"), c.CAMPO);
        store.setValue(QStringLiteral("OPERADOR"), c.OPERADOR);
        store.setValue(QStringLiteral("VALOR1"), c.VALOR1);
        store.setValue(QStringLiteral("VALOR2"), c.VALOR2);
        store.post();
    }
}

bool TF_FiltroGlobal2::TestaCriterio(const QStringList& linhas) {
    norva::Query QryTeste;
    QryTeste.sql() = linhas;
    // With criteria present the extra condition continues their WHERE; without them Clausula
    // writes no marker, and the line has to start a WHERE of its own.
    QryTeste.addLine(linhas.contains(norva::kWhereMarker) ? QStringLiteral("AND 1 = 0")
                                                          : QStringLiteral("WHERE 1 = 0"));
    for (const auto& [nome, valor] : ParametersValues)
        QryTeste.setParam(nome, valor);
    bool aceito = true;
    // Any standard exception from opening the query counts as a refusal. The caller shows its own
    // message, so the server's text is not passed on.
    try {
        QryTeste.open();
    } catch (const std::exception&) {
        aceito = false;
    }
    QryTeste.close();
    return aceito;
}

// Can be called for different datasets in turn, so columns, default column and parameters are read
// afresh each time, while the stored criteria carry over.
void TF_FiltroGlobal2::Filtro(norva::Dataset& MTable) {
    m_campos.clear();
    m_camposFiltro.clear();
    for (int f = 0; f < MTable.fieldCount(); ++f) {
        const QString titulo = norva::columnTitle(MTable.serverFieldName(f));
        m_campos.append(titulo);
        // The title is what the user picks, while the server's name goes into the SQL; the type
        // decides how values are written.
        m_camposFiltro.append({titulo, MTable.serverFieldName(f), FilterClause::tipoDe(MTable.fieldType(f))});
    }
    CampoDefault = m_campos.value(0);
    ParametersValues.clear();
    for (const QString& nome : MTable.paramNames())
        ParametersValues.append({nome, MTable.param(nome)});

    while (!m_linhas.isEmpty())
        delete m_linhas.takeLast().painel;
    norva::Dataset& store = *m_criterios;
    // The store is opened only if it is closed, because reopening it would lose the criteria kept
    // from the last confirmed use.
    if (!store.isOpen())
        store.open();
    // Positions 0 to 4 follow the column order of the select in the constructor: connector,
    // column, operator, first and second value.
    for (int r = 0; r < store.recordCount(); ++r)
        adicionaLinha({store.valueAt(r, 0).toString(), store.valueAt(r, 1).toString(),
                       store.valueAt(r, 2).toString(), store.valueAt(r, 3).toString(),
                       store.valueAt(r, 4).toString()});
    m_linhaAtual = m_linhas.isEmpty() ? -1 : 0;
    m_ok = false;
    m_confirmado = false;
    norva::showModal(this);
    if (m_confirmado) {
        // Criteria are stored before they are applied, so a filter that gets refused reappears for
        // correction the next time the dialog opens.
        guardaCriterios();
        aplica(MTable);
    }
    ParametersValues.clear();
}

void TF_FiltroGlobal2::aplica(norva::Dataset& mTable) {
    QStringList trabalho = mTable.sql();
    // Works on a copy of the statement. The ordering is set aside so that the new criteria, and
    // the test condition after them, stand before it.
    const QStringList cauda = FilterClause::RetiraFiltro(trabalho);
    try {
        // With no criteria nothing is appended, so confirming an empty list removes the previous
        // filter.
        trabalho.append(FilterClause::Clausula(Criterios(), m_camposFiltro));
    } catch (const FilterClause::DataInvalida&) {
        norva::Dialogs::instance().error(QStringLiteral("Data Inválida!\n\rFormato válido : DD/MM/AAAA"));
        return;
    } catch (const FilterClause::CriterioInvalido&) {
        norva::Dialogs::instance().error(QStringLiteral("Erro no Critério de Seleção!"));
        return;
    }
    // Up to this point mTable is unchanged, so each of the early returns leaves the list as it
    // was.
    if (!TestaCriterio(trabalho)) {
        norva::Dialogs::instance().error(QStringLiteral("Erro no Critério de Seleção!"));
        return;
    }
    const QStringList anterior = mTable.sql();
    mTable.sql() = trabalho + cauda;
    // The parameters saved by Filtro are set again after the SQL has been replaced and before the
    // dataset opens.
    for (const auto& [nome, valor] : ParametersValues)
        mTable.setParam(nome, valor);
    try {
        mTable.open();
    } catch (...) {
        // The server refused the rows (the statement test reads none): the list goes back to what
        // it showed, and the error is reported.
        mTable.sql() = anterior;
        mTable.open();
        throw;
    }
    // Reached only after a successful open; both the refusals above and a rethrown error leave
    // m_ok false.
    m_ok = true;
}

// Registers a factory and creates no dialog yet; a new one is built for the given owner each time
// the factory is called.
void RegistraTF_FiltroGlobal2() {
    RegistraFiltroGlobal([](QWidget* owner) { return std::make_unique<TF_FiltroGlobal2>(owner); });
}
