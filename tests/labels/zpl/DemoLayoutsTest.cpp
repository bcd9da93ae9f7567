// Every label layout of the demo plant, filled by the label generator's own path and rendered at each
// resolution it has a template for, against an independent renderer (zpl-renderer-js): the binarised
// images agree, the bars agree closely, and every bar code reads back to its exact data.
#include "LabelFixture.h"
#include "ZplTestSupport.h"
#include "labels/ProgramaEtiqueta.h"
#include "labels/zpl/ZplRenderer.h"

#include <QRegularExpression>
#include <cstdio>
#include <gtest/gtest.h>

using norva::test::agreement;
using norva::test::decodeSymbols;
using norva::test::LabelFixture;
using norva::test::ReferenceJob;

namespace {

// The whole label: the text is drawn in another face than the reference's (Nimbus Sans Narrow against
// a Helvetica Bold Condensed), whose letters differ in width by up to 6 %, so text-dense labels agree
// less than their bars do: 94.6 % to 97.2 % on the demo's labels.
constexpr double kLabelAgreement = 0.94;
// The rows of a bar code, across the label.
constexpr double kBarsAgreement = 0.99;

struct DemoLabel {
    const char* name;
    double layout;
    QString resolution;
    bool pallet;
    double id; // the box's stock lot or the pallet
};

TEtiqueta request(const DemoLabel& label) {
    TEtiqueta etq;
    etq.imprimeTesteira = true;
    etq.qtdEtiquetas = 1;
    etq.codigoEmpresa = 1;
    etq.idLayoutImpressao = label.layout;
    if (label.pallet) {
        etq.idPallet = label.id;
        etq.numeroCaixa = QStringLiteral("ISENTO");
    } else {
        etq.idLoteEntrada = label.id;
        etq.numeroCaixa = QStringLiteral("00030001");
    }
    return etq;
}

// The data of each Code 128 field, and where its bars lie across the label.
struct Bars {
    QString data;
    QRect area;
};
QList<Bars> barsOf(const QString& program, int labelWidth) {
    static const QRegularExpression field(
        QStringLiteral("\\^FO(\\d+),(\\d+)\\^BY\\d+\\^BC[NRIB],(\\d+)[^\\^]*\\^FD([^\\^]*)\\^FS"));
    QList<Bars> bars;
    for (const QRegularExpressionMatch& m : field.globalMatch(program))
        bars.append({m.captured(4), QRect(0, m.captured(2).toInt(), labelWidth, m.captured(3).toInt())});
    return bars;
}

class DemoLayoutsTest : public LabelFixture {};

TEST_F(DemoLayoutsTest, EveryLayoutAgreesWithAnIndependentRendererAndItsBarCodesRead) {
    const QList<DemoLabel> labels = {
        {"box label (template)", 1, QStringLiteral("1"), false, 2001},
        {"box label (template)", 1, QStringLiteral("2"), false, 2001},
        {"box label (template)", 1, QStringLiteral("3"), false, 2001},
        {"box label (records)", 2, QStringLiteral("1"), false, 2001},
        {"pallet label (template)", 3, QStringLiteral("1"), true, 9010},
        {"pallet label (template)", 3, QStringLiteral("2"), true, 9010},
        {"pallet label (template)", 3, QStringLiteral("3"), true, 9010},
        {"pallet label (records)", 4, QStringLiteral("1"), true, 9010},
        {"mixed pallet label (template)", 5, QStringLiteral("1"), true, 9012},
        {"mixed pallet label (template)", 5, QStringLiteral("2"), true, 9012},
        {"mixed pallet label (template)", 5, QStringLiteral("3"), true, 9012},
    };
    QList<QString> programs;
    QList<QImage> ours;
    QList<ReferenceJob> jobs;
    for (const DemoLabel& label : labels) {
        const TProgramasEtiqueta built = ProgramasEtiqueta(request(label), label.resolution);
        ASSERT_EQ(built.programas.size(), 1) << label.name;
        const zpl::Rendering rendering = zpl::render(built.programas[0], built.dpi);
        EXPECT_EQ(rendering.notDrawn, QStringList()) << label.name;
        ASSERT_EQ(rendering.labels.size(), 1) << label.name;
        programs.append(built.programas[0]);
        ours.append(rendering.labels[0]);
        jobs.append({built.programas[0], rendering.labels[0].size(), built.dpi});
    }
    const QList<QImage> reference = norva::test::renderReference(jobs);
    for (int i = 0; i < labels.size(); ++i) {
        const QString name = QString::fromLatin1(labels[i].name) + QStringLiteral(", layout ") +
                             QString::number(labels[i].layout) + QStringLiteral(", ") +
                             QString::number(jobs[i].dpi) + QStringLiteral(" dpi");
        SCOPED_TRACE(name.toStdString());
        ASSERT_FALSE(reference[i].isNull());
        const double whole = agreement(ours[i], reference[i]);
        EXPECT_GE(whole, kLabelAgreement);
        const QList<Bars> bars = barsOf(programs[i], ours[i].width());
        ASSERT_EQ(bars.size(), 1) << programs[i].toStdString();
        const double barsAgreement = agreement(ours[i], reference[i], bars[0].area);
        EXPECT_GE(barsAgreement, kBarsAgreement);
        std::printf("%-55s %dx%d  agreement %.2f %%, bars %.2f %%\n", qPrintable(name), ours[i].width(),
                    ours[i].height(), whole * 100, barsAgreement * 100);
        const auto symbols = decodeSymbols(ours[i]);
        ASSERT_EQ(symbols.size(), 1);
        EXPECT_EQ(symbols[0].text, bars[0].data);
    }
}

} // namespace
