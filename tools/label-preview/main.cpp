// Shows a label before it prints: renders a label program (a ZPL file), or the label the label
// generator would print for a returned item or a pallet, to PNG at the printer's resolution. The
// program comes from the generator's own path (layout, parameters, data, template or records), with
// the printer graphics the layout's packages upload; nothing is printed or written.
#include "LabelRequests.h"
#include "labels/ProgramaEtiqueta.h"
#include "labels/zpl/ZplRenderer.h"
#include "platform/core/EventGuard.h"
#include "session/DataModuleLibrary.h"

#include <QCommandLineParser>
#include <QFile>
#include <QGuiApplication>
#include <cstdio>
#include <libpq-fe.h>

namespace {

// "1", "2" or "3" for 203, 300 and 600 dpi; empty for anything else.
QString Resolucao(const QString& dpi) {
    // The preview also uses the empty result: main rejects a --dpi that maps to it, and without
    // --dpi it is passed on so that no resolution is forced on the generator.
    return dpi == u"203"   ? QStringLiteral("1")
           : dpi == u"300" ? QStringLiteral("2")
           : dpi == u"600" ? QStringLiteral("3")
                           : QString();
}

// FILE.png, then FILE-2.png, FILE-3.png ... for the further labels of one program.
QString Nome(const QString& saida, int indice) {
    // The first label keeps the name as given, so a program with a single label writes exactly the
    // file asked for.
    if (indice == 0)
        return saida;
    // The number goes before the extension: "box.png" with index 1 gives "box-2.png". A name
    // without a dot, or with only a leading one, gets it at the end: "box" with index 2 gives
    // "box-3".
    const qsizetype ponto = saida.lastIndexOf(u'.');
    return (ponto > 0 ? saida.left(ponto) : saida) + u'-' + QString::number(indice + 1) +
           (ponto > 0 ? saida.mid(ponto) : QString());
}

// A label program and the resolution to draw it at, whichever source it came from. The dpi matters
// because ZPL positions are in dots.
struct Programa {
    QString texto;
    int dpi = 203;
};

// Opens its own connection, lets the label generator build the program from the database, and
// closes the connection before returning. Every failure it detects is thrown as
// std::runtime_error, which main turns into exit code 1.
Programa DoBanco(const QString& conninfo, double empresa, bool item, double id, double idLayout,
                 const QString& resolucao) {
    PGconn* conexao = PQconnectdb(conninfo.toUtf8().constData());
    if (PQstatus(conexao) != CONNECTION_OK) {
        // The message belongs to the connection, so it is copied before PQfinish frees it. A
        // failed PQconnectdb still returns an object that has to be finished.
        const std::string erro = PQerrorMessage(conexao);
        PQfinish(conexao);
        throw std::runtime_error(erro);
    }
    // The label calls below take no connection, so the open one and the company are put in the
    // global data module before they run.
    DataModule_Library = new TDataModule_Library();
    DataModule_Library->Database1.adoptHandle(conexao);
    DataModule_Library->SetEmpresa(empresa);
    const TEtiqueta etiqueta = item ? EtiquetaDoItem(id, idLayout) : EtiquetaDoPallet(id, idLayout);
    const TProgramasEtiqueta programas = ProgramasEtiqueta(etiqueta, resolucao);
    if (programas.programas.isEmpty())
        throw std::runtime_error("the layout's data query found no row: nothing would print");
    // The graphics go ahead of the labels, so that a label recalling one finds it already loaded.
    // They are looked up by the layout the label ended up with, since `idLayout` may be 0. Several
    // programs are joined into one text, and their PNGs are numbered in one series.
    Programa programa{GraficosDoLayout(etiqueta.idLayoutImpressao) + programas.programas.join(QString()),
                      programas.dpi};
    // Database1 gives the handle up first, because the pointer is no longer valid after PQfinish.
    DataModule_Library->Database1.releaseHandle();
    PQfinish(conexao);
    return programa;
}

} // namespace

int main(int argc, char** argv) {
    // Set before QGuiApplication is constructed, which is when Qt picks its platform plugin. The
    // offscreen one needs no display; a platform already chosen in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("norva-label-preview"));
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Renders a label program (FILE.zpl) or the label the generator would print for a returned item\n"
        "or a pallet to PNG (FILE.png, FILE-2.png ... for further labels). Commands and fields it does\n"
        "not draw are listed on standard error."));
    parser.addHelpOption();
    const QCommandLineOption saida(QStringLiteral("out"), QStringLiteral("PNG file to write."),
                                   QStringLiteral("file"));
    const QCommandLineOption dpi(
        QStringLiteral("dpi"),
        QStringLiteral("Printer resolution: 203, 300 or 600 (default: the workstation's, "
                       "203 for a file)."),
        QStringLiteral("dpi"));
    const QCommandLineOption conninfo(QStringLiteral("conninfo"),
                                      QStringLiteral("libpq connection string of the plant's database."),
                                      QStringLiteral("text"));
    const QCommandLineOption empresa(QStringLiteral("company"), QStringLiteral("Company code (default 1)."),
                                     QStringLiteral("code"), QStringLiteral("1"));
    const QCommandLineOption item(QStringLiteral("item"),
                                  QStringLiteral("Returned item (ID_ITEM_LOTE_DEVOLUCAO): its box label."),
                                  QStringLiteral("id"));
    const QCommandLineOption pallet(QStringLiteral("pallet"),
                                    QStringLiteral("Pallet (ID_PALLET): its label."), QStringLiteral("id"));
    const QCommandLineOption layout(
        QStringLiteral("layout"),
        QStringLiteral("Label layout (ID_LAYOUT_EXP) instead of the parameters' one."), QStringLiteral("id"),
        QStringLiteral("0"));
    const QCommandLineOption zpl(QStringLiteral("zpl"), QStringLiteral("Also print the label program."));
    parser.addOptions({saida, dpi, conninfo, empresa, item, pallet, layout, zpl});
    parser.addPositionalArgument(QStringLiteral("file"),
                                 QStringLiteral("A label program (instead of --item or --pallet)."));
    // Exits by itself on --help or an unknown option, so the code below sees only options that
    // parsed.
    parser.process(app);
    const bool doBanco = parser.isSet(item) || parser.isSet(pallet);
    // The equality rejects both no source and two sources: with neither --item, --pallet nor a
    // file it compares false with false, and with --item and a file true with true. showHelp ends
    // the process with code 2, so nothing below runs on bad arguments.
    if (!parser.isSet(saida) || doBanco == (parser.positionalArguments().size() == 1) ||
        (parser.isSet(item) && parser.isSet(pallet)) ||
        (parser.isSet(dpi) && Resolucao(parser.value(dpi)).isEmpty()))
        parser.showHelp(2);

    Programa programa;
    try {
        if (doBanco) {
            // --item and --pallet exclude each other by now, so one flag tells which id is being
            // passed. The default layout 0 leaves the choice to the parameters.
            programa = DoBanco(parser.value(conninfo), parser.value(empresa).toDouble(), parser.isSet(item),
                               parser.value(parser.isSet(item) ? item : pallet).toDouble(),
                               parser.value(layout).toDouble(), Resolucao(parser.value(dpi)));
        } else {
            QFile arquivo(parser.positionalArguments().constFirst());
            if (!arquivo.open(QIODevice::ReadOnly))
                throw std::runtime_error(arquivo.errorString().toStdString());
            // A file does not say which resolution it was made for, hence the fixed default. A
            // given value was checked above, so toInt yields 203, 300 or 600.
            programa = {QString::fromUtf8(arquivo.readAll()),
                        parser.isSet(dpi) ? parser.value(dpi).toInt() : 203};
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "norva-label-preview: %s\n", qPrintable(norva::messageOf(e)));
        return 1;
    }
    // Printed before rendering, so the program can be read even when no label is found in it.
    if (parser.isSet(zpl))
        std::printf("%s\n", qPrintable(programa.texto));
    const zpl::Rendering desenho = zpl::render(programa.texto, programa.dpi);
    // What could not be drawn is only reported; the PNGs are still written and the exit code stays
    // 0.
    for (const QString& deixado : desenho.notDrawn)
        std::fprintf(stderr, "not drawn: %s\n", qPrintable(deixado));
    if (desenho.labels.isEmpty()) {
        std::fprintf(stderr, "norva-label-preview: no label (^XA ... ^XZ) in the program\n");
        return 1;
    }
    for (int i = 0; i < desenho.labels.size(); ++i) {
        const QString nome = Nome(parser.value(saida), i);
        // The format is fixed, so the extension given in --out does not change it. The first file
        // that cannot be written ends the run, and the PNGs saved before it stay.
        if (!desenho.labels[i].save(nome, "PNG")) {
            std::fprintf(stderr, "norva-label-preview: cannot write %s\n", qPrintable(nome));
            return 1;
        }
        // Dots and dpi together give the printed size: 812 dots at 203 dpi are 4 inches.
        std::printf("%s %dx%d dots, %d dpi\n", qPrintable(nome), desenho.labels[i].width(),
                    desenho.labels[i].height(), programa.dpi);
    }
    return 0;
}
