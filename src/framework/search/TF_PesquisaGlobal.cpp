/*
 * Runs a caller's statement in a modal dialog and returns one column of the row the user accepts.
 * Open creates the query and searches once before the dialog appears; Localiza binds a new pattern
 * and OrdenaPor rewrites the ordering, and both run the statement through abre, which fills the
 * grid. The buttons, keys and double click only set m_ok and close the dialog, and Open reads the
 * answer after the modal loop ends.
 */
#include "TF_PesquisaGlobal.h"

#include "platform/core/EventGuard.h"
#include "platform/database/SqlText.h"
#include "platform/widgets/ModalLoop.h"
#include "session/SharedRoutines.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

TF_PesquisaGlobal* F_PesquisaGlobal = nullptr;

TF_PesquisaGlobal::TF_PesquisaGlobal(QWidget* parent) : TF_Global_Form5(parent) {
    setObjectName(QStringLiteral("F_PesquisaGlobal"));
    resize(640, 420);
    B_OK = AdicionaBotao(QStringLiteral("B_OK"), [this] {
        // The flag must be set before closing, because Open looks at it as soon as the modal loop
        // returns.
        m_ok = true;
        close();
    });
    B_Cancela = AdicionaBotao(QStringLiteral("B_Cancela"), [this] { close(); });
    AdicionaDivisor();
    B_Localiza = AdicionaBotao(QStringLiteral("B_Localiza"), [this] { Localiza(); });

    auto* panel = new QWidget(ClientArea);
    Edit1 = new QLineEdit(panel);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    RadioConteudo = new QRadioButton(panel);
    RadioConteudo->setChecked(true);
    RadioIniciado = new QRadioButton(panel);
    RadioFinalizado = new QRadioButton(panel);
    auto* panelLayout = new QHBoxLayout(panel);
    panelLayout->addWidget(Edit1, 1);
    panelLayout->addWidget(RadioConteudo);
    panelLayout->addWidget(RadioIniciado);
    panelLayout->addWidget(RadioFinalizado);

    DBGrid1 = new QTableView(ClientArea);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setModel(&m_rows);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    norva::connectGuarded(DBGrid1->horizontalHeader(), &QHeaderView::sectionClicked, this,
                          [this](int column) { OrdenaPor(column); });
    connect(DBGrid1, &QAbstractItemView::doubleClicked, this, [this] {
        m_ok = true;
        close();
    });
    auto* layout = new QVBoxLayout(ClientArea);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(panel);
    layout->addWidget(DBGrid1, 1);
    // Comes last because it writes to the buttons and radio buttons created above.
    retranslateUi();
}

void TF_PesquisaGlobal::retranslateUi() {
    setWindowTitle(tr("Pesquisa "));
    B_OK->setText(tr("&OK"));
    B_Cancela->setText(tr("&Cancela"));
    B_Localiza->setText(tr("&Localizar"));
    RadioConteudo->setText(tr("Conteúdo"));
    RadioIniciado->setText(tr("Iniciado por"));
    RadioFinalizado->setText(tr("Finalizado por"));
}

bool TF_PesquisaGlobal::FormKeyPress(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        close();
        return true;
    }
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter)
        return false;
    // Enter searches while the text box has the focus and accepts the current row anywhere else.
    if (QApplication::focusWidget() == Edit1) {
        Localiza();
    } else {
        m_ok = true;
        close();
    }
    return true;
}

// Runs the statement and shows its rows. On failure the statement goes back to `previous`, the
// cursor is restored and the error passes on; the grid is not touched, so text and rows still
// belong together.
void TF_PesquisaGlobal::abre(const QStringList& previous) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        Query().open();
    } catch (...) {
        QApplication::restoreOverrideCursor();
        Query().sql() = previous;
        throw;
    }
    QApplication::restoreOverrideCursor();
    m_rows.setResult(Query().result());
    // Makes the first row current, so that OK without moving in the grid returns that row.
    if (m_rows.rowCount() > 0)
        DBGrid1->selectRow(0);
}

void TF_PesquisaGlobal::Localiza() {
    if (!m_query)
        return;
    const QString texto = MaiusculasAsciiApenas(Edit1->text().trimmed());
    // For the text ABC the patterns are ABC% for "starts with", %ABC% for "contains" and %ABC for
    // "ends with". An empty text leaves only percent signs, which LIKE matches with any value that
    // is not null.
    QString padrao = texto + u'%';
    if (RadioConteudo->isChecked())
        padrao = u'%' + texto + u'%';
    else if (RadioFinalizado->isChecked())
        padrao = u'%' + texto;
    Query().setParam(QStringLiteral("WordSearch"), padrao);
    // Only the parameter changed, so the current text is also the one to fall back to.
    abre(Query().sql());
}

void TF_PesquisaGlobal::OrdenaPor(int column) {
    if (!m_query || column < 0 || column >= m_rows.columnCount())
        return;
    // A copy, taken before the lines are edited through the reference below.
    const QStringList previous = Query().sql();
    // The statement's own ordering is the text after its last "order by".
    static const QRegularExpression orderBy(QStringLiteral("\\border\\s+by\\b"),
                                            QRegularExpression::CaseInsensitiveOption);
    QStringList& lines = Query().sql();
    const QString order =
        QStringLiteral("order by ") + norva::sqlIdentifier(m_rows.result().serverColumnName(column));
    qsizetype line = lines.size() - 1;
    while (line >= 0 && !lines.at(line).contains(orderBy))
        --line;
    if (line < 0) {
        lines.append(order);
    } else {
        // A line may hold several "order by", for instance one in a subquery, so the loop keeps
        // the start of the last. The line is cut there: "select a from t order by b" keeps "select
        // a from t " and receives the new ordering, and the lines after it are dropped.
        qsizetype at = -1;
        for (auto it = orderBy.globalMatch(lines.at(line)); it.hasNext();)
            at = it.next().capturedStart();
        lines[line] = lines.at(line).left(at) + order;
        lines.remove(line + 1, lines.size() - line - 1);
    }
    abre(previous);
}

QVariant TF_PesquisaGlobal::Open() {
    m_query = std::make_unique<norva::Query>();
    // Starting again from SQL discards any ordering left by title clicks in an earlier use.
    Query().sql() = SQL;
    Edit1->setText(WordSearch);
    Localiza();
    m_ok = false;
    norva::showModal(this);
    const QVariant chosen = m_ok ? GetResults(ResultField) : QVariant();
    Query().close();
    return chosen;
}

// Reads the rows held by the grid model, not the query. An empty grid has no current row (-1), and
// that, a column outside 1 to the column count and a null cell all give a null QVariant.
QVariant TF_PesquisaGlobal::GetResults(int column) const {
    const int row = DBGrid1->currentIndex().row();
    const norva::Result& result = m_rows.result();
    if (row < 0 || row >= result.rowCount() || column < 1 || column > result.columnCount() ||
        result.isNull(row, column - 1))
        return {};
    return result.value(row, column - 1);
}
