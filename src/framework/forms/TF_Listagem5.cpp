/*
 * Turns grid columns into a page layout and paints the dataset's rows on a printer. MontaColunas
 * or AdicionaColuna must run first: they fix the column positions and the orientation, which
 * configura then passes to the printer. SalvaPdf and Visualiza both lead to Imprime, which repeats
 * header, rows and footer page by page. The layout is kept at 96 pixels per inch and scaled only
 * while drawing, so it does not depend on the printer's resolution.
 */
#include "TF_Listagem5.h"

#include "platform/database/Dataset.h"
#include "platform/widgets/DBGrid.h"
#include "session/SharedRoutines.h"

#include <QPageLayout>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>

namespace {

constexpr double kPixelsPorMm = 96.0 / 25.4;
constexpr int kMargemMm = 10;
// Printable width of A4 in pixels: portrait 190 mm, landscape 277 mm.
const int kLarguraRetrato = qRound((210 - 2 * kMargemMm) * kPixelsPorMm);
// The 277 mm come to 1047 pixels, against 718 for portrait.
const int kLarguraPaisagem = qRound((297 - 2 * kMargemMm) * kPixelsPorMm);
// How far the emission and page texts move right on a landscape page.
constexpr int kDeslocamentoPaisagem = 328;
constexpr int kPosicaoEmissaoRetrato = 450;
constexpr int kAlturaCabecalho = 60;
constexpr int kAlturaTitulos = 20;
constexpr int kAlturaLinha = 16;
constexpr int kAlturaRodape = 24;

bool tipoNumerico(QMetaType tipo) {
    return tipo.id() == QMetaType::Double;
}

} // namespace

TF_Listagem5::TF_Listagem5(norva::Dataset& dataset)
    : m_dataset(dataset), m_posicaoEmissao(kPosicaoEmissaoRetrato) {}

int TF_Listagem5::larguraBanda() const {
    return m_paisagem ? kLarguraPaisagem : kLarguraRetrato;
}

// Columns are appended in model order to those already placed. Field numbers come from the grid's
// model but are looked up in m_dataset, so both must stand for the same dataset.
void TF_Listagem5::MontaColunas(const norva::DBGrid& grade, TipoGrade tipo) {
    const norva::DatasetModel& modelo = *grade.model();
    for (int c = 0; c < modelo.columnCount(); ++c) {
        if (tipo == GradeBandas && grade.view()->isColumnHidden(c))
            continue;
        const int campo = modelo.fieldOf(c);
        if (campo < 0)
            continue;
        const QMetaType tipoCampo = m_dataset.fieldType(campo);
        // This flag only decides the alignment of caption and cells: right when true, left when
        // false.
        bool numerica = tipoNumerico(tipoCampo);
        if (tipo != GradeSimples)
            numerica = numerica || tipoCampo.id() == QMetaType::QString ||
                       tipoCampo.id() == QMetaType::QDate || tipoCampo.id() == QMetaType::QDateTime;
        AdicionaColuna(modelo.headerData(c, Qt::Horizontal).toString(), campo, grade.view()->columnWidth(c),
                       numerica);
    }
}

void TF_Listagem5::AdicionaColuna(const QString& titulo, int campo, int largura, bool numerica) {
    // The first column starts at 1; if it is 100 wide, the next one starts at 111.
    int esquerda = 1;
    for (const Coluna& c : m_colunas)
        esquerda = std::max(esquerda, c.esquerda + c.largura + 10);
    // A column at 600 that is 150 wide would end at 750, past 718, so the page turns and the
    // column fits within 1047. The turn is not undone later, and columns already placed keep their
    // positions.
    if (esquerda + largura > larguraBanda() && !m_paisagem) {
        m_paisagem = true;
        m_posicaoEmissao += kDeslocamentoPaisagem;
    }
    // A dropped column leaves no gap: the next one is tried at the same place and may still fit.
    if (esquerda + largura > larguraBanda())
        return;
    m_colunas.append({titulo, campo, esquerda, largura, numerica});
}

void TF_Listagem5::carregaLogotipo() {
    if (m_logotipoCarregado)
        return;
    // Set before the attempt, so a failed load is not repeated at each repaint of the preview.
    m_logotipoCarregado = true;
    try {
        QRImage1 = RetornaLogotipoEmpresa();
    } catch (...) {
        // A listing prints without a logo rather than not at all.
        QRImage1 = QImage();
    }
}

void TF_Listagem5::configura(QPrinter& printer) const {
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(m_paisagem ? QPageLayout::Landscape : QPageLayout::Portrait);
    printer.setPageMargins(QMarginsF(kMargemMm, kMargemMm, kMargemMm, kMargemMm), QPageLayout::Millimeter);
    printer.setDocName(QStringLiteral("Visualização"));
}

void TF_Listagem5::desenhaCabecalho(QPainter& p, double escala, int larguraPagina) {
    // The logo is stretched into a box of 120 by 52 pixels whatever its proportions; the title
    // area starts at 130, clear of it.
    if (!QRImage1.isNull())
        p.drawImage(QRectF(0, 0, 120 * escala, (kAlturaCabecalho - 8) * escala), QRImage1);
    QFont titulo(QStringLiteral("Arial"));
    titulo.setPixelSize(qRound(16 * escala));
    titulo.setBold(true);
    p.setFont(titulo);
    p.drawText(QRectF(130 * escala, 0, larguraPagina - 130 * escala, (kAlturaCabecalho - 8) * escala),
               Qt::AlignRight | Qt::AlignVCenter, QRLabel1);
    QFont negrito(QStringLiteral("Arial"));
    negrito.setPixelSize(qRound(10 * escala));
    negrito.setBold(true);
    p.setFont(negrito);
    for (const Coluna& c : m_colunas)
        p.drawText(QRectF(c.esquerda * escala, kAlturaCabecalho * escala, c.largura * escala,
                          kAlturaTitulos * escala),
                   (c.numerica ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter, c.titulo);
}

void TF_Listagem5::desenhaRodape(QPainter& p, double escala, int alturaPagina, int pagina) {
    QFont fonte(QStringLiteral("Arial"));
    fonte.setPixelSize(qRound(9 * escala));
    p.setFont(fonte);
    const double y = alturaPagina - kAlturaRodape * escala;
    const double h = kAlturaRodape * escala;
    p.drawText(QRectF(0, y, 300 * escala, h), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral(" NORVA - Sistemas Corporativos"));
    // In portrait this text covers 450 to 610 and the page number 620 to 710; in landscape both
    // move right by 328, ending at 1038.
    p.drawText(QRectF(m_posicaoEmissao * escala, y, 160 * escala, h), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Emissão: ") + m_emissao.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")));
    p.drawText(QRectF((m_posicaoEmissao + 170) * escala, y, 90 * escala, h), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Página: ") + QString::number(pagina));
}

void TF_Listagem5::Imprime(QPrinter& printer) {
    carregaLogotipo();
    // One time stamp serves all pages of a run; a repaint of the preview takes a new one.
    m_emissao = QDateTime::currentDateTime();
    QPainter p(&printer);
    const QRect pagina = printer.pageLayout().paintRectPixels(printer.resolution());
    const double escala = printer.resolution() / 96.0;
    const int larguraPagina = pagina.width();
    const int alturaPagina = pagina.height();
    // Portrait gives about 1047 pixels of height: less 60, 20 and 24 that leaves 943, or 58 lines
    // of 16. The minimum of 1 matters, because with no lines per page row would not advance and
    // the loop would not end.
    const int linhasPorPagina = std::max(
        1, int((alturaPagina / escala - kAlturaCabecalho - kAlturaTitulos - kAlturaRodape) / kAlturaLinha));
    QFont fonte(QStringLiteral("Arial"));
    fonte.setPixelSize(qRound(9 * escala));
    int numeroPagina = 1;
    int row = 0;
    // Printed even when empty: one page with the header and the footer.
    do {
        // The painter already starts on the first page; a new one here would leave a blank sheet
        // in front.
        if (numeroPagina > 1)
            printer.newPage();
        desenhaCabecalho(p, escala, larguraPagina);
        // The header leaves its bold font set, so the row font is restored on each page.
        p.setFont(fonte);
        for (int linha = 0; linha < linhasPorPagina && row < m_dataset.recordCount(); ++linha, ++row) {
            const double y = (kAlturaCabecalho + kAlturaTitulos + linha * kAlturaLinha) * escala;
            for (const Coluna& c : m_colunas)
                p.drawText(QRectF(c.esquerda * escala, y, c.largura * escala, kAlturaLinha * escala),
                           (c.numerica ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter,
                           m_dataset.displayText(row, c.campo));
        }
        desenhaRodape(p, escala, alturaPagina, numeroPagina);
        ++numeroPagina;
    } while (row < m_dataset.recordCount());
}

void TF_Listagem5::SalvaPdf(const QString& arquivo) {
    QPrinter printer(QPrinter::HighResolution);
    configura(printer);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(arquivo);
    Imprime(printer);
}

void TF_Listagem5::Visualiza(QWidget* parent) {
    QPrinter printer(QPrinter::HighResolution);
    configura(printer);
    printer.setOutputFormat(QPrinter::PdfFormat);
    QPrintPreviewDialog preview(&printer, parent);
    preview.setWindowTitle(QStringLiteral("Visualização"));
    // Called whenever the preview needs its pages, so Imprime must be repeatable; it starts again
    // from row 0 each time.
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, [this](QPrinter* p) { Imprime(*p); });
    if (auto* widget = preview.findChild<QPrintPreviewWidget*>())
        widget->fitInView();
    preview.showMaximized();
    preview.exec();
}
