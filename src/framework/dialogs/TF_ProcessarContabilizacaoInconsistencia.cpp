/*
 * Lists the accounting inconsistencies recorded on the server, prints them, and clears them
 * afterwards. ProcessaInconsistenciasContabeis runs the sequence: it has the server write the
 * rows, opens the dialog only if there are some, and then deletes them. AbreInconsistencias loads
 * the rows into m_rows, which feeds both the grid and Relatorio, so it must run before anything is
 * printed. The report therefore shows the rows as last loaded and does not query the server again.
 */
#include "TF_ProcessarContabilizacaoInconsistencia.h"

#include "platform/database/DisplayFormat.h"
#include "platform/database/Database.h"
#include "platform/widgets/ModalLoop.h"
#include "session/SharedRoutines.h"

#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPrinter>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>
#include <memory>
#include <stdexcept>

namespace {

// Describes one visible grid column: the field name in the result, the untranslated title and the
// width in pixels.
struct Coluna {
    const char* campo;
    const char* titulo;
    int largura; // 0: the grid's default
};

// The order of the entries is the order on screen, because AbreInconsistencias uses each entry's
// index as its visual position. QT_TRANSLATE_NOOP only marks the titles for translation;
// retranslateUi does the translating. A field missing from this list stays hidden in the grid.
const Coluna kColunas[] = {
    {"CODIGO_EMPRESA", QT_TRANSLATE_NOOP("TF_ProcessarContabilizacaoInconsistencia", "Empresa"), 76},
    {"DATA", QT_TRANSLATE_NOOP("TF_ProcessarContabilizacaoInconsistencia", "Data"), 74},
    {"CHAVE", QT_TRANSLATE_NOOP("TF_ProcessarContabilizacaoInconsistencia", "Chave"), 69},
    {"ESPECIE", QT_TRANSLATE_NOOP("TF_ProcessarContabilizacaoInconsistencia", "Espécie"), 126},
    {"DOCUMENTO", QT_TRANSLATE_NOOP("TF_ProcessarContabilizacaoInconsistencia", "Documento"), 146},
    {"DESCRICAO", QT_TRANSLATE_NOOP("TF_ProcessarContabilizacaoInconsistencia", "Descrição"), 0},
};

// Both statements belong to one transaction, and the commit is reached only after the two have
// succeeded, so the package's state and the table are cleared together.
void zeraInconsistencias() {
    norva::Query zera;
    norva::TransactionGuard transaction(zera.database());
    zera.setSql(QStringLiteral("select pkg_inconsistencia_contabil.zera_inconsistencia()"));
    zera.execSql();
    zera.setSql(QStringLiteral("delete from norva_fis.inconsistencia_contabilizacao"));
    zera.execSql();
    transaction.commit();
}

} // namespace

TF_ProcessarContabilizacaoInconsistencia::TF_ProcessarContabilizacaoInconsistencia(QWidget* parent)
    : TF_Single_Form5(parent) {
    setObjectName(QStringLiteral("F_ProcessarContabilizacaoInconsistencia"));
    resize(720, 400);
    B_Imprime = AdicionaBotao(QStringLiteral("B_Imprime"), [this] { B_ImprimeClick(); });

    // DESCRICAO is the error text cut to 250 characters for the grid. The report reads the full
    // DESCRICAO_ERRO, which "i.*" also brings, so both fields have to stay in the query.
    Q_Inconsistencia.setSql(QStringLiteral("select i.*, substr(i.descricao_erro, 1, 250) DESCRICAO\n"
                                           "  from norva_fis.inconsistencia_contabilizacao i\n"
                                           " order by i.data, i.especie"));
    Grid = new QTableView(ClientArea);
    Grid->setObjectName(QStringLiteral("Grid"));
    Grid->setModel(&m_rows);
    Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    Rodape = new QLabel(ClientArea);
    Rodape->setObjectName(QStringLiteral("Rodape"));
    auto* layout = new QVBoxLayout(ClientArea);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Grid, 1);
    layout->addWidget(Rodape);

    sEmpresaContabil = RetornaNomeEmpresa(RetornaEmpresa().toDouble());
    // The period starts and ends on the server's current date, so the report heading shows the
    // same day twice.
    const QString hoje = RetornaDataServidor().date().toString(QStringLiteral("dd/MM/yyyy"));
    sPeriodoContabil = hoje + QStringLiteral(" a ") + hoje;
    retranslateUi();
}

void TF_ProcessarContabilizacaoInconsistencia::retranslateUi() {
    TF_Single_Form5::retranslateUi();
    setWindowTitle(tr("Inconsistências Contábeis"));
    B_Imprime->setText(tr("&Imprime"));
    // Captions are attached by field name and not by position, so they can be set here before any
    // result has been loaded.
    for (const Coluna& c : kColunas)
        m_rows.setCaption(QString::fromLatin1(c.campo), tr(c.titulo));
}

// Hides all the result's columns and then reveals and arranges those in kColunas, so fields that
// "i.*" adds do not show up. The returned count lets the caller skip an empty dialog.
int TF_ProcessarContabilizacaoInconsistencia::AbreInconsistencias() {
    Q_Inconsistencia.open();
    m_rows.setResult(Q_Inconsistencia.result());
    const norva::Result& result = m_rows.result();
    for (int c = 0; c < result.columnCount(); ++c)
        Grid->setColumnHidden(c, true);
    // The loop variable must be a reference into kColunas, since its address gives the target
    // position by pointer subtraction.
    for (const Coluna& coluna : kColunas) {
        const int c = result.columnIndex(QString::fromLatin1(coluna.campo));
        Grid->setColumnHidden(c, false);
        // moveSection works with visual positions, so the current one is looked up again for each
        // column. Columns are placed from left to right: if DATA stands at visual position 3,
        // moving it to 1 shifts the columns at 1 and 2 one place right and leaves position 0,
        // already placed, alone.
        Grid->horizontalHeader()->moveSection(Grid->horizontalHeader()->visualIndex(c),
                                              int(&coluna - kColunas));
        if (coluna.largura > 0)
            Grid->setColumnWidth(c, coluna.largura);
    }
    // The count under "Empresa", as the format "Total:,0" writes it.
    Rodape->setText(QStringLiteral("Total:") + norva::plantLocale().toString(qlonglong(result.rowCount())));
    return result.rowCount();
}

// Prints without asking for a printer or options. The high resolution only changes the device
// units, which Relatorio converts from millimetres.
void TF_ProcessarContabilizacaoInconsistencia::B_ImprimeClick() {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    Relatorio(printer);
}

// Draws on any paged device, not just a printer. Page size and margins must be set before the
// painter begins, because the measurements below come from its viewport.
void TF_ProcessarContabilizacaoInconsistencia::Relatorio(QPagedPaintDevice& device) const {
    device.setPageSize(QPageSize(QPageSize::A4));
    device.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
    QPainter painter;
    if (!painter.begin(&device))
        throw std::runtime_error("the printer could not start the report");
    const QRect page = painter.viewport();
    // A4 is 210 mm wide and the two margins take 20, so the viewport spans 190 mm. If it is 1900
    // units wide, mm is 10 and x(15) gives 150. The same scale serves for vertical distances.
    const double mm = page.width() / (210.0 - 20.0);
    auto x = [mm](double millimetres) { return int(millimetres * mm); };
    const QFont normal(QStringLiteral("Arial"), 8);
    QFont titulo(QStringLiteral("Arial"), 12, QFont::Bold);
    QFont negrito = normal;
    negrito.setBold(true);
    // Columns in millimetres from the left margin: Empresa, Data, Chave, Espécie, Documento, Descrição.
    const double left[] = {0, 15, 37, 62, 92, 122};
    // The description takes what is left of the line: 190 - 122 = 68 mm.
    const double descricaoLargura = 190 - left[5];
    const QString emissao = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    const norva::Result& rows = m_rows.result();
    // The entries follow the same order as the first five offsets in left, because the row loop
    // uses one index for both. The description is kept apart, since it wraps over several lines.
    const int colunas[] = {
        rows.columnIndex(QStringLiteral("CODIGO_EMPRESA")), rows.columnIndex(QStringLiteral("DATA")),
        rows.columnIndex(QStringLiteral("CHAVE")), rows.columnIndex(QStringLiteral("ESPECIE")),
        rows.columnIndex(QStringLiteral("DOCUMENTO"))};
    const int descricaoErro = rows.columnIndex(QStringLiteral("DESCRICAO_ERRO"));
    const int lineHeight = painter.fontMetrics().height();
    // The bottom 8 mm of the page are kept for the footer.
    const int footerTop = page.height() - x(8);
    int pagina = 0;
    int y = 0;

    // Starts a page: counts it, draws title and column headings, and leaves y at the first row, 9
    // + 6 + 1.5 + 4 = 20.5 mm from the top. It ends with the normal font selected, which the row
    // loop needs both to measure and to draw.
    auto cabecalho = [&] {
        ++pagina;
        y = 0;
        painter.setFont(titulo);
        painter.drawText(QRect(0, y, page.width(), x(7)), Qt::AlignHCenter | Qt::AlignVCenter,
                         tr("Relação Inconsistências Contabilização"));
        y += x(9);
        painter.setFont(negrito);
        painter.drawText(0, y, tr("Empresa:"));
        painter.drawText(x(60 + 55), y, tr("Período:"));
        painter.setFont(normal);
        painter.drawText(x(17), y, sEmpresaContabil);
        painter.drawText(x(60 + 72), y, sPeriodoContabil);
        y += x(6);
        painter.setFont(negrito);
        const char* const titulos[] = {"Empresa", "Data", "Chave", "Espécie", "Documento", "Descrição"};
        for (int i = 0; i < 6; ++i)
            painter.drawText(x(left[i]), y, tr(titulos[i]));
        y += x(1.5);
        painter.drawLine(0, y, page.width(), y);
        y += x(4);
        painter.setFont(normal);
    };
    // Prints the current page number, so it has to run before newPage and before cabecalho raises
    // pagina.
    auto rodape = [&] {
        painter.setFont(normal);
        painter.drawLine(0, footerTop, page.width(), footerTop);
        const int base = footerTop + x(4);
        painter.drawText(0, base, QStringLiteral("Norva - Sistemas Corporativos - RB"));
        painter.drawText(x(100), base, tr("Emissão:") + u' ' + emissao);
        painter.drawText(QRect(0, footerTop, page.width(), x(6)), Qt::AlignRight | Qt::AlignVCenter,
                         tr("Pag.:") + u' ' + QString::number(pagina));
    };

    // The heading comes before the loop and the last footer after it, so an empty result still
    // gives one complete page.
    cabecalho();
    for (int r = 0; r < rows.rowCount(); ++r) {
        const QString descricao = rows.value(r, descricaoErro).toString();
        // Measures the wrapped description before drawing it. Only the height is used later, so
        // the measurement stays valid if the row moves to a new page.
        const QRect memo = painter.boundingRect(QRect(x(left[5]), y, x(descricaoLargura), page.height()),
                                                Qt::TextWordWrap, descricao);
        const int altura = qMax(lineHeight, memo.height()) + x(1);
        // A row moves to the next page whole if it would end less than 2 mm above the footer line.
        // At 10 units per mm with footerTop at 2690 the limit is 2670, so a row 40 units high
        // starting at 2650 would end at 2690 and moves on.
        if (y + altura > footerTop - x(2)) {
            rodape();
            device.newPage();
            cabecalho();
        }
        // Each cell ends 1 mm before the next column; Empresa gets 15 - 0 - 1 = 14 mm. For the
        // fifth cell, left[i + 1] is the start of the description.
        for (int i = 0; i < 5; ++i)
            painter.drawText(QRect(x(left[i]), y, x(left[i + 1] - left[i] - 1), lineHeight), Qt::AlignLeft,
                             ResultTableModel::displayText(rows.value(r, colunas[i])));
        painter.drawText(QRect(x(left[5]), y, x(descricaoLargura), memo.height()), Qt::TextWordWrap,
                         descricao);
        y += altura;
    }
    rodape();
    painter.end();
}

// The rows must be written before the dialog queries them and deleted only after it has closed,
// because the dialog reads them from the server.
void ProcessaInconsistenciasContabeis() {
    norva::Query grava;
    grava.setSql(QStringLiteral("select pkg_inconsistencia_contabil.grava_inconsistencia()"));
    grava.execSql();
    try {
        auto dialog = std::make_unique<TF_ProcessarContabilizacaoInconsistencia>();
        if (dialog->AbreInconsistencias() > 0)
            norva::showModal(dialog.get());
    } catch (...) {
        // Clears the rows after a failure too, then passes the original error on to the caller.
        zeraInconsistencias();
        throw;
    }
    zeraInconsistencias();
}
