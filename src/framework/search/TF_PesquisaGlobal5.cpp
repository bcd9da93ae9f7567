/*
 * Wraps the caller's statement in an outer SELECT whose condition and ordering can be replaced,
 * and lets the user search, sort and pick a row in a modal dialog. Open builds the statement, runs
 * it, fills the column list and shows the dialog. Localiza and OrdenaPor then change one marked
 * block each and run the whole again through Reabre, which puts the old text back if that fails.
 * Buttons, menus and keys end in the same few methods, and m_ok tells Open whether a row was
 * accepted. The second dialog class reuses all this with its own operators and captions.
 */
#include "TF_PesquisaGlobal5.h"

#include "SqlMarkers.h"
#include "platform/core/EventGuard.h"
#include "platform/database/SqlText.h"
#include "platform/widgets/ModalLoop.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

TF_PesquisaGlobal5* F_PesquisaGlobal5 = nullptr;
TF_PesquisaGlobal2* F_PesquisaGlobal2 = nullptr;

namespace {

// The database-wait cursor for as long as a statement runs.
class WaitCursor {
public:
    // Override cursors form a stack, so every set needs exactly one restore; the destructor gives
    // it even when the statement throws.
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    // A copy would restore the cursor a second time.
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

bool isRowId(const QString& title) {
    return title.compare(QStringLiteral("ROWID"), Qt::CaseInsensitive) == 0;
}

} // namespace

TF_PesquisaGlobal5::TF_PesquisaGlobal5(QWidget* parent)
    : TF_PesquisaGlobal5({WordSearch::Operadores(), true, true}, parent) {}

TF_PesquisaGlobal5::TF_PesquisaGlobal5(const Variante& variante, QWidget* parent)
    : TF_Global_Form5(parent), m_variante(variante) {
    setObjectName(QStringLiteral("F_PesquisaGlobal5"));
    // The widgets and actions must exist before retranslateUi writes their texts.
    build();
    retranslateUi();
}

void TF_PesquisaGlobal5::build() {
    resize(640, 420);
    B_OK = AdicionaBotao(QStringLiteral("B_OK"), [this] { B_OKClick(); });
    B_Cancela = AdicionaBotao(QStringLiteral("B_Cancela"), [this] { B_CancelaClick(); });
    AdicionaDivisor();
    B_Localiza = AdicionaBotao(QStringLiteral("B_Localiza"), [this] { Localiza(); });
    // The button follows the text box through textChanged below. Enter and F3 do not depend on it
    // and reach Localiza with an empty text too.
    B_Localiza->setEnabled(false);
    B_Tabela = AdicionaBotao(QStringLiteral("B_Tabela"), {});
    B_Tabela->hide();

    Panel1 = new QWidget(ClientArea);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    ComboBox1 = new QComboBox(Panel1);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox2 = new QComboBox(Panel1);
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    ComboBox2->addItems(m_variante.operadores);
    Word_Search = new QLineEdit(Panel1);
    Word_Search->setObjectName(QStringLiteral("Word_Search"));
    RadioMaiuscula = new QRadioButton(Panel1);
    RadioMaiuscula->setObjectName(QStringLiteral("RadioMaiuscula"));
    RadioMaiuscula->setChecked(true);
    RadioMinuscula = new QRadioButton(Panel1);
    RadioMinuscula->setObjectName(QStringLiteral("RadioMinuscula"));
    RadioIdentico = new QRadioButton(Panel1);
    RadioIdentico->setObjectName(QStringLiteral("RadioIdentico"));
    auto* panelLayout = new QHBoxLayout(Panel1);
    for (QWidget* w : std::initializer_list<QWidget*>{ComboBox1, ComboBox2, Word_Search, RadioMaiuscula,
                                                      RadioMinuscula, RadioIdentico})
        panelLayout->addWidget(w, w == Word_Search ? 1 : 0);
    connect(Word_Search, &QLineEdit::textChanged, this,
            [this](const QString& text) { B_Localiza->setEnabled(!text.isEmpty()); });

    DBGrid1 = new QTableView(ClientArea);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setModel(&m_rows);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid1->horizontalHeader()->setSectionsClickable(true);
    norva::connectGuarded(DBGrid1->horizontalHeader(), &QHeaderView::sectionClicked, this,
                          [this](int column) { OrdenaPor(column); });
    norva::connectGuarded(DBGrid1, &QAbstractItemView::doubleClicked, this, [this] { B_OKClick(); });

    auto* layout = new QVBoxLayout(ClientArea);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Panel1);
    layout->addWidget(DBGrid1, 1);

    // Enter, Esc and F3 are handled in FormKeyPress, because Enter means "search" in the text and
    // "OK" elsewhere; the menus show the keys.
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Pesquisar1 = PopupMenu1->addAction(QString());
    norva::connectGuarded(Pesquisar1, &QAction::triggered, this, [this] { Localiza(); });
    Pesquisar1->setObjectName(QStringLiteral("Pesquisar1"));
    Pesquisar1->setShortcut(QKeySequence(Qt::Key_F3));
    PopupMenu1->addSeparator();
    OK1 = PopupMenu1->addAction(QString());
    norva::connectGuarded(OK1, &QAction::triggered, this, [this] { B_OKClick(); });
    OK1->setObjectName(QStringLiteral("OK1"));
    OK1->setShortcut(QKeySequence(Qt::Key_Return));
    Cancela1 = PopupMenu1->addAction(QString());
    norva::connectGuarded(Cancela1, &QAction::triggered, this, [this] { B_CancelaClick(); });
    Cancela1->setObjectName(QStringLiteral("Cancela1"));
    Cancela1->setShortcut(QKeySequence(Qt::Key_Escape));
    DefineMenuContexto(PopupMenu1);
    DBGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
    // A scroll area reports this position in its viewport's coordinates, so the viewport does the
    // mapping; the plain text box further down maps its own.
    connect(DBGrid1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { PopupMenu1->popup(DBGrid1->viewport()->mapToGlobal(pos)); });

    PopupMenu2 = new QMenu(this);
    PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    Localizar1 = PopupMenu2->addAction(QString());
    norva::connectGuarded(Localizar1, &QAction::triggered, this, [this] {
        Localiza();
        // Localiza may have accepted a single row and closed the dialog, in which case there is no
        // grid left to focus.
        if (isVisible())
            DBGrid1->setFocus();
    });
    Localizar1->setObjectName(QStringLiteral("Localizar1"));
    // OK1 shows Return as well; FormKeyPress chooses between the two actions by the focus.
    Localizar1->setShortcut(QKeySequence(Qt::Key_Return));
    Word_Search->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Word_Search, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { PopupMenu2->popup(Word_Search->mapToGlobal(pos)); });
}

void TF_PesquisaGlobal5::retranslateUi() {
    setWindowTitle(tr("Pesquisa "));
    B_OK->setText(tr("&OK"));
    B_Cancela->setText(tr("&Cancela"));
    B_Localiza->setText(tr("&Localizar"));
    B_Localiza->setToolTip(tr("Localiza um registro"));
    B_Tabela->setText(tr("&Tabela"));
    RadioMaiuscula->setText(tr("&Maiúsculas"));
    RadioMinuscula->setText(tr("Mi&núsculas"));
    RadioIdentico->setText(tr("&Idêntico"));
    Pesquisar1->setText(tr("&Localizar"));
    OK1->setText(tr("OK"));
    Cancela1->setText(tr("Cancela"));
    Localizar1->setText(tr("Localizar"));
}

// Keys trigger the menu actions rather than the methods, so a key and its menu entry take the same
// path. Combinations with Ctrl or Alt are left unhandled.
bool TF_PesquisaGlobal5::FormKeyPress(QKeyEvent* event) {
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        return false;
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (QApplication::focusWidget() == Word_Search)
            Localizar1->trigger();
        else
            OK1->trigger();
        return true;
    case Qt::Key_Escape:
        Cancela1->trigger();
        return true;
    case Qt::Key_F3:
        // With the search panel off, F3 does nothing but still counts as handled.
        if (Pesquisar1->isEnabled())
            Pesquisar1->trigger();
        return true;
    default:
        return false;
    }
}

WordSearch::CaseOption TF_PesquisaGlobal5::caseOption() const {
    if (RadioMinuscula->isChecked())
        return WordSearch::CaseOption::Minusculas;
    if (RadioIdentico->isChecked())
        return WordSearch::CaseOption::Identico;
    return WordSearch::CaseOption::Maiusculas;
}

// Puts the query's rows in the grid. Hidden columns stay in the result, so column numbers do not
// shift and the row id can still be returned. The hidden state is set for every column, also to
// false, because a column hidden for an earlier result may hold something else now.
void TF_PesquisaGlobal5::mostraLinhas() {
    m_rows.setResult(Query().result());
    const norva::Result& result = m_rows.result();
    for (int c = 0; c < result.columnCount(); ++c)
        DBGrid1->setColumnHidden(c, m_variante.tratarRowId && isRowId(result.columnName(c)));
    if (m_rows.rowCount() > 0)
        DBGrid1->selectRow(0);
}

// Runs the edited statement. If it throws, the text returns to `previous` and mostraLinhas is
// skipped, so the grid keeps the rows that belong to that text.
void TF_PesquisaGlobal5::Reabre(const QStringList& previous) {
    WaitCursor wait;
    try {
        Query().open();
    } catch (...) {
        Query().sql() = previous;
        throw;
    }
    mostraLinhas();
}

QVariant TF_PesquisaGlobal5::Open(const QString& SQL, int ResultField, int DefaultField, int DefaultOperator,
                                  pgStyle Style, const QString& OrderField) {
    m_query = std::make_unique<norva::Query>();
    // Rows of an earlier use must not remain if the new statement fails.
    m_rows.clear();
    // PostgreSQL wants a name for the wrapped statement.
    Query().sql() = {QStringLiteral("SELECT * FROM ("), SQL, QStringLiteral(") PESQUISA"),
                     norva::kWhereMarker, norva::kOrderByMarker};
    // The markers stand at indexes 3 and 4 with nothing after either, so this first run has no
    // outer condition or ordering. There is no earlier text to return to, hence the empty list; an
    // error leaves Open before the dialog is shown.
    Reabre({});
    if (!OrderField.trimmed().isEmpty()) {
        // The column is named as the server spells it, which only the open statement tells.
        const int column = Query().result().columnIndex(OrderField.trimmed());
        // A name the result does not know is passed on as the caller wrote it, and the server
        // decides.
        const QString name = column >= 0 ? Query().result().serverColumnName(column) : OrderField.trimmed();
        // Lands right after the ORDER BY marker, which is still the last line, so a later title
        // click replaces it.
        Query().addLine(QStringLiteral("ORDER BY ") + norva::sqlIdentifier(name));
        Reabre({});
    }

    const norva::Result& result = Query().result();
    ComboBox1->clear();
    m_searchColumns.clear();
    const bool wordSearch = Style == pgWordSearch;
    Panel1->setVisible(wordSearch);
    B_Localiza->setVisible(wordSearch);
    Pesquisar1->setEnabled(wordSearch);
    if (wordSearch) {
        // ComboBox1 and m_searchColumns run in parallel: the same index gives the title shown and
        // the server's name for the column. Whatever is added to or removed from one must be
        // matched in the other.
        for (int c = 0; c < result.columnCount(); ++c) {
            ComboBox1->addItem(norva::columnTitle(result.serverColumnName(c)));
            m_searchColumns.append(result.serverColumnName(c));
        }
        // DefaultField counts from 1 over all columns, row id included, so it is applied before
        // the row id is removed. With ROWID, CODE, NAME and a DefaultField of 3, index 2 selects
        // NAME; after the removal NAME stays selected at index 1.
        ComboBox1->setCurrentIndex(DefaultField - 1);
        if (m_variante.tratarRowId) {
            // Going backwards keeps the indexes still to be visited valid after a removal.
            for (int c = ComboBox1->count() - 1; c >= 0; --c) {
                if (isRowId(ComboBox1->itemText(c))) {
                    ComboBox1->removeItem(c);
                    m_searchColumns.removeAt(c);
                }
            }
        }
        ComboBox2->setCurrentIndex(DefaultOperator - 1);
        // The text box keeps its text between uses and then sends no textChanged, so the button is
        // set by hand.
        B_Localiza->setEnabled(!Word_Search->text().isEmpty());
    }

    m_ok = false;
    QWidget* start = wordSearch ? static_cast<QWidget*>(Word_Search) : DBGrid1;
    // Queued, so that the focus is set from the event loop once the dialog is running.
    QMetaObject::invokeMethod(
        this,
        [start, this] {
            start->setFocus();
            if (start == Word_Search)
                Word_Search->selectAll();
        },
        Qt::QueuedConnection);
    norva::showModal(this);

    // ResultField counts from 1 over the result's columns, hidden ones included.
    const QVariant chosen = m_ok ? ValorLinhaAtual(ResultField - 1) : QVariant();
    Query().close();
    return chosen;
}

// The value at `column`, counted from 0, in the grid's current row. No current row, a column out
// of range, a null and an empty string all come back as a null QVariant, so the caller cannot tell
// them from a cancel.
QVariant TF_PesquisaGlobal5::ValorLinhaAtual(int column) const {
    const int row = DBGrid1->currentIndex().row();
    const norva::Result& result = m_rows.result();
    if (row < 0 || row >= result.rowCount() || column < 0 || column >= result.columnCount() ||
        result.isNull(row, column))
        return {};
    const QVariant value = result.value(row, column);
    if (value.typeId() == QMetaType::QString && value.toString().isEmpty())
        return {};
    return value;
}

void TF_PesquisaGlobal5::Localiza() {
    // The lists have no current entry when Open ran without the search panel or received a default
    // outside the list; there is then nothing to search by.
    if (!m_query || ComboBox1->currentIndex() < 0 || ComboBox2->currentIndex() < 0)
        return;
    const QStringList previous = Query().sql();
    QStringList condicao;
    // An empty text shows every row again.
    if (!Word_Search->text().isEmpty()) {
        const QString coluna = m_searchColumns.at(ComboBox1->currentIndex());
        const norva::Result& result = Query().result();
        // The type is looked up by name, because removing the row id makes positions in the combo
        // differ from those in the result.
        condicao.append(WordSearch::Condicao(coluna, result.columnMetaType(result.columnIndex(coluna)),
                                             ComboBox2->currentText(), Word_Search->text(), caseOption()));
    }
    // An empty list leaves the bare WHERE marker, which drops the previous condition and keeps the
    // ordering.
    norva::replaceCondition(Query().sql(), condicao);
    Reabre(previous);
    // A single row left by the search is accepted at once in variants that ask for it; Open's own
    // first run does not come through here.
    if (m_variante.okAutomatico && m_rows.rowCount() == 1)
        B_OKClick();
}

// Sorts by the clicked column and keeps the current condition, since only the lines from the ORDER
// BY marker on are replaced.
void TF_PesquisaGlobal5::OrdenaPor(int column) {
    const norva::Result& result = m_rows.result();
    if (!m_query || column < 0 || column >= result.columnCount())
        return;
    const QStringList previous = Query().sql();
    norva::replaceOrdering(Query().sql(), QStringLiteral("ORDER BY ") +
                                              norva::sqlIdentifier(result.serverColumnName(column)));
    Reabre(previous);
}

void TF_PesquisaGlobal5::B_OKClick() {
    // Set before closing, because Open reads it when the modal loop returns.
    m_ok = true;
    close();
}

void TF_PesquisaGlobal5::B_CancelaClick() {
    m_ok = false;
    close();
}

// DefaultOperator counts from 1 in this list, so 1 is "Contendo" and 4 is "=". B_Pesquisa is
// another name for the button the base class has already built, not a second one.
TF_PesquisaGlobal2::TF_PesquisaGlobal2(QWidget* parent)
    : TF_PesquisaGlobal5(
          {{QStringLiteral("Contendo"), QStringLiteral("Iniciado"), QStringLiteral("Finalizado"),
            QStringLiteral("="), QStringLiteral("<"), QStringLiteral("<="), QStringLiteral(">"),
            QStringLiteral(">="), QStringLiteral("<>")},
           false,
           false},
          parent),
      B_Pesquisa(B_Localiza) {
    setObjectName(QStringLiteral("F_PesquisaGlobal2"));
    B_Pesquisa->setObjectName(QStringLiteral("B_Pesquisa"));
    // During the base constructor the virtual call reaches only the base version, so the texts of
    // this class need a call of their own.
    retranslateUi();
}

void TF_PesquisaGlobal2::retranslateUi() {
    // The base goes first; called last, it would put its own caption and tooltip back on the
    // shared button.
    TF_PesquisaGlobal5::retranslateUi();
    B_Pesquisa->setText(tr("&Pesquisar"));
    B_Pesquisa->setToolTip(QString());
}
