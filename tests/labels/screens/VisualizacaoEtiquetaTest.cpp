// The label preview widget: a label program drawn scaled to the widget, keeping its proportions, with
// what it leaves out in its tooltip.
#include "labels/screens/VisualizacaoEtiqueta.h"

#include "labels/StatusImpressora.h"
#include "platform/core/LanguageDispatcher.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

// A label 400 by 200 dots: its left half black, its right half white.
const QString kMetadePreta = QStringLiteral("^XA^PW400^LL200^FO0,0^GB200,200,200^FS^XZ");

QRgb cor(TVisualizacaoEtiqueta& tela, int x, int y) {
    return tela.grab().toImage().pixel(x, y);
}

QRgb fundo(const TVisualizacaoEtiqueta& tela) {
    return tela.palette().color(QPalette::Mid).rgb();
}

TEST(VisualizacaoEtiquetaTest, ShowsTheLabelScaledToTheWidgetKeepingItsProportions) {
    TVisualizacaoEtiqueta tela;
    tela.show();
    tela.MostraEtiqueta(kMetadePreta, 203);
    EXPECT_EQ(tela.imagem().size(), QSize(400, 200));
    EXPECT_TRUE(tela.naoDesenhados().isEmpty());
    EXPECT_EQ(tela.toolTip(), QString());

    const struct {
        QSize tamanho;
        QPoint preto, branco, margem;
    } casos[] = {
        {{408, 208}, {50, 100}, {300, 100}, {2, 2}},    // one dot a pixel, 4 pixels of surround
        {{208, 208}, {50, 100}, {150, 100}, {100, 30}}, // half size, centred: rows 54 to 153
        {{808, 108}, {350, 50}, {450, 50}, {100, 50}},  // half size, centred: columns 304 to 503
    };
    for (const auto& c : casos) {
        tela.resize(c.tamanho);
        EXPECT_EQ(cor(tela, c.preto.x(), c.preto.y()), qRgb(0, 0, 0)) << c.tamanho.width();
        EXPECT_EQ(cor(tela, c.branco.x(), c.branco.y()), qRgb(255, 255, 255)) << c.tamanho.width();
        EXPECT_EQ(cor(tela, c.margem.x(), c.margem.y()), fundo(tela)) << c.tamanho.width();
    }
}

TEST(VisualizacaoEtiquetaTest, ListsWhatTheLabelLeavesOutAndClears) {
    TVisualizacaoEtiqueta tela;
    tela.show();
    tela.resize(408, 208);
    tela.MostraEtiqueta(
        QStringLiteral("^XA^MMT^PW400^LL200^FO0,0^GB200,200,200^FS^FO0,0^XGR:LOGO.GRF,1,1^FS^XZ"), 203);
    EXPECT_EQ(tela.naoDesenhados(), (QStringList{QStringLiteral("^MMT"),
                                                 QStringLiteral("^XGR:LOGO.GRF,1,1 (graphic not stored)")}));
    EXPECT_EQ(tela.toolTip(),
              QStringLiteral("Não mostrado na etiqueta:\n^MMT\n^XGR:LOGO.GRF,1,1 (graphic not stored)"));
    EXPECT_EQ(cor(tela, 50, 100), qRgb(0, 0, 0));

    tela.Limpa();
    EXPECT_TRUE(tela.imagem().isNull());
    EXPECT_EQ(tela.toolTip(), QString());
    EXPECT_EQ(cor(tela, 50, 100), fundo(tela));

    // A program without a format (^XA ... ^XZ) shows nothing but says what it held.
    tela.MostraEtiqueta(QStringLiteral("~HS"), 203);
    EXPECT_TRUE(tela.imagem().isNull());
    EXPECT_EQ(tela.naoDesenhados(), QStringList{QStringLiteral("~HS")});
}

TEST(VisualizacaoEtiquetaTest, DrawsAtThePrintersResolution) {
    TVisualizacaoEtiqueta tela;
    const QString caixa = QStringLiteral("^XA^FO30,20^GB100,50,50^FS^XZ");
    for (const int dpi : {203, 300, 600}) {
        tela.MostraEtiqueta(caixa, dpi);
        EXPECT_EQ(tela.imagem().width(), 4 * dpi) << "four inches of print head";
    }
}

// The printer's refusals and the preview's tooltip reach the operator in the screens' language.
TEST(VisualizacaoEtiquetaTest, SpeaksTheOperatorsLanguage) {
    norva::LanguageDispatcher idioma;
    TStatusImpressora semPapel;
    semPapel.semPapel = true;
    const struct {
        int idioma;
        QString dica, papel, semResposta;
    } casos[] = {
        {2, QStringLiteral("No se muestra en la etiqueta:\n^MMT"),
         QStringLiteral("La impresora COM1 no tiene etiquetas: no se imprimió nada."),
         QStringLiteral(
             "La impresora COM1 no respondió a la consulta de estado: no se imprimió nada. Verifique que "
             "esté encendida y conectada.")},
        {3, QStringLiteral("Not shown on the label:\n^MMT"),
         QStringLiteral("Printer COM1 is out of labels: nothing was printed."),
         QStringLiteral(
             "Printer COM1 did not answer the status request: nothing was printed. Check that it is on and "
             "connected.")},
    };
    for (const auto& c : casos) {
        idioma.setActiveLanguage(c.idioma);
        TVisualizacaoEtiqueta tela;
        tela.MostraEtiqueta(QStringLiteral("^XA^MMT^XZ"), 203);
        EXPECT_EQ(tela.toolTip(), c.dica);
        EXPECT_EQ(MensagemStatusImpressora(semPapel, QStringLiteral("COM1")), c.papel);
        EXPECT_EQ(MensagemImpressoraSemResposta(QStringLiteral("COM1")), c.semResposta);
    }
}

} // namespace
