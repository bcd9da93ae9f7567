// The ZPL renderer on its own: what each command draws, where, at which size, what it leaves out,
// and symbols that read back to their data.
#include "labels/zpl/ZplRenderer.h"

#include "ZplTestSupport.h"

#include <gtest/gtest.h>

using norva::test::decodeSymbols;

namespace {

// Feeds short ZPL programs to zpl::render and measures the resulting images dot by dot, without a
// database or a printer. label() keeps the first label of a program, and ink(), inkCount() and
// inkBox() reduce it to one dot, a number or a rectangle that can be worked out by hand from the
// program. Tests that look at the commands left out or at several labels call zpl::render
// themselves. Bar codes are judged by reading them back as well as by their width.
QImage label(const QString& program, int dpi = 203) {
    const zpl::Rendering rendering = zpl::render(program, dpi);
    return rendering.labels.isEmpty() ? QImage() : rendering.labels.constFirst();
}

// Dark means a grey value below 128, so the smoothed edges of letters count by the nearer side.
// The coordinates must lie inside the image, since QImage::pixel has no valid answer outside it.
bool ink(const QImage& image, int x, int y) {
    return qGray(image.pixel(x, y)) < 128;
}

int inkCount(const QImage& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += ink(image, x, y);
    return count;
}

QRect inkBox(const QImage& image) {
    // Starts as a null rectangle, which the union ignores, so the first dark dot sets the box and
    // an image without ink gives back a null one.
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (ink(image, x, y))
                box |= QRect(x, y, 1, 1);
    return box;
}

TEST(ZplRendererTest, UnknownCommandsAreListedAsWrittenAndTheRestIsDrawn) {
    const zpl::Rendering r =
        zpl::render(QStringLiteral("^XA^MMT^FXcomment^PQ1^FO10,10^GB20,20,20^FS~JA^FH^FD_41^FS^XZ^HH"), 203);
    // Listed in the order of the program and spelled with their prefix, ~ or ^. ^HH counts
    // although it comes after ^XZ, while the comment ^FX and the quantity ^PQ are passed over
    // without a mention.
    EXPECT_EQ(r.notDrawn, (QStringList{QStringLiteral("^MMT"), QStringLiteral("~JA"), QStringLiteral("^FH"),
                                       QStringLiteral("^HH")}));
    ASSERT_EQ(r.labels.size(), 1);
    EXPECT_EQ(inkBox(r.labels[0]).topLeft(), QPoint(10, 10));
}

TEST(ZplRendererTest, BoxesReversedFieldsAndWhiteLines) {
    const struct {
        const char* caso;
        QString program;
        // Dark dots in the whole label. The 5-dot frame of 30 by 40 has a hole of 20 by 30, which
        // leaves 1200 - 600 = 600. The reversed boxes give 1600 - 400 + 100 = 1300: one turns
        // black dots white, the other lies on white ground and comes out black.
        int ink;
        // One dot that must be dark and one that must be white, because the count alone would
        // accept the right amount of ink in the wrong place. With the label home at 100,5 a field
        // at 10,10 starts at 110,15, so 109,15 is still white.
        QPoint black, white;
    } casos[] = {
        {"a frame 5 dots thick",
         QStringLiteral("^XA^FO10,20^GB30,40,5^FS^XZ"),
         30 * 40 - 20 * 30,
         {10, 20},
         {25, 40}},
        {"lines thicker than the box fill it",
         QStringLiteral("^XA^FO10,20^GB30,40,30^FS^XZ"),
         30 * 40,
         {25, 40},
         {9, 20}},
        {"a reversed box turns the dots under it",
         QStringLiteral("^XA^FO0,0^GB40,40,40^FS^FO10,10^FR^GB20,20,20^FS^FO60,0^FR^GB10,10,10^FS^XZ"),
         1600 - 400 + 100,
         {5, 5},
         {20, 20}},
        {"a white box clears",
         QStringLiteral("^XA^FO0,0^GB40,40,40^FS^FO10,10^GB20,20,20,W^FS^XZ"),
         1600 - 400,
         {5, 5},
         {20, 20}},
        {"label home moves every field",
         QStringLiteral("^XA^LH100,5^FO10,10^GB20,20,20^FS^XZ"),
         400,
         {110, 15},
         {109, 15}},
    };
    for (const auto& c : casos) {
        const QImage image = label(c.program);
        EXPECT_EQ(inkCount(image), c.ink) << c.caso;
        EXPECT_TRUE(ink(image, c.black.x(), c.black.y())) << c.caso;
        EXPECT_FALSE(ink(image, c.white.x(), c.white.y())) << c.caso;
    }
}

TEST(ZplRendererTest, StoredGraphicsAreRecalledMagnified) {
    // The demo plant's logo: an 8 by 8 square outline; then the same rows in the compressed form.
    const QString logo = QStringLiteral("~DGR:NORVALOG.GRF,00008,001,FF818181818181FF\r\n");
    const QImage square = label(logo + QStringLiteral("^XA^FO50,50^XGR:NORVALOG.GRF,2,2^FS^XZ"));
    // The outline has 64 - 36 = 28 dark dots, and magnifying by 2 both ways makes four of each,
    // 112 in all.
    EXPECT_EQ(inkCount(square), (64 - 36) * 4);
    EXPECT_EQ(inkBox(square), QRect(50, 50, 16, 16));
    // 7 dots in from the corner is source dot 3 at magnification 2, inside the hollow of the
    // square.
    EXPECT_FALSE(ink(square, 57, 57));
    // "J" repeats the next digit 4 times, a whole row; ":" repeats the row; "," fills the next with white.
    const QImage compressed = label(QStringLiteral("~DGFULL,00016,002,\r\nJF:::,\r\n^XA^FO0,0^XGFULL^FS^XZ"));
    // 16 bytes at 2 a row announce 8 rows, but the data holds four black rows and a white one. The
    // rows it does not reach must stay white too, so the ink is 4 rows of 16 dots. Without
    // magnification factors the graphic is drawn at its own size.
    EXPECT_EQ(inkBox(compressed), QRect(0, 0, 16, 4));
    EXPECT_EQ(inkCount(compressed), 64);

    const zpl::Rendering missing = zpl::render(QStringLiteral("^XA^FO0,0^XGR:NONE.GRF,1,1^FS^XZ"), 203);
    // The note carries the whole recall command with its parameters, followed by the reason in
    // brackets.
    EXPECT_EQ(missing.notDrawn, QStringList{QStringLiteral("^XGR:NONE.GRF,1,1 (graphic not stored)")});
}

TEST(ZplRendererTest, ALabelIsFourInchesWideAndDownToItsLowestDotUnlessToldOtherwise) {
    const struct {
        QString program;
        int dpi;
        // The width follows the resolution, 4 x 203 = 812, but the height does not, since ^FO and
        // ^GB count dots. A box from row 20 that is 40 high gives 80, with as many rows below it
        // as above. ^PW and ^LL override both, and a label with nothing on it is 203 dots high at
        // 203 dpi.
        QSize size;
    } casos[] = {
        {QStringLiteral("^XA^FO10,20^GB30,40,5^FS^XZ"), 203, {812, 80}},
        {QStringLiteral("^XA^FO10,20^GB30,40,5^FS^XZ"), 300, {1200, 80}},
        {QStringLiteral("^XA^FO10,20^GB30,40,5^FS^XZ"), 600, {2400, 80}},
        {QStringLiteral("^XA^PW400^LL300^FO10,20^GB30,40,5^FS^XZ"), 203, {400, 300}},
        {QStringLiteral("^XA^XZ"), 203, {812, 203}},
    };
    for (const auto& c : casos)
        EXPECT_EQ(label(c.program, c.dpi).size(), c.size) << c.program.toStdString() << " " << c.dpi;
}

TEST(ZplRendererTest, TextOfTheScalableFontIsPlacedAndSizedByItsCell) {
    // Capitals fill three quarters of the cell, from the field origin down; ^FT puts the baseline there.
    const QRect full = inkBox(label(QStringLiteral("^XA^FO20,30^A0N,100,100^FDHHHH^FS^XZ")));
    EXPECT_NEAR(full.top(), 30, 1);
    EXPECT_NEAR(full.height(), 75, 2);
    // The tolerance is wider here because a letter has blank space of its own to the left of its
    // first stem.
    EXPECT_NEAR(full.left(), 20, 8);
    const QRect typeset = inkBox(label(QStringLiteral("^XA^FT20,130^A0N,100,100^FDHHHH^FS^XZ")));
    // The baseline is at 130, so the last inked row is the one above it, 129.
    EXPECT_NEAR(typeset.bottom(), 129, 1);
    const QRect half = inkBox(label(QStringLiteral("^XA^FO20,30^A0N,100,50^FDHHHH^FS^XZ")));
    // Halving only the width parameter must leave the height exactly as it was.
    EXPECT_EQ(half.height(), full.height());
    EXPECT_NEAR(half.width(), full.width() / 2.0, full.width() * 0.05);
    const QRect turned = inkBox(label(QStringLiteral("^XA^FO20,30^A0R,100,100^FDHHHH^FS^XZ")));
    // A quarter turn swaps the two sides of the text's box.
    EXPECT_NEAR(turned.width(), full.height(), 2);
    EXPECT_NEAR(turned.height(), full.width(), 2);
}

TEST(ZplRendererTest, AFieldBlockWrapsItsWordsWithinItsWidth) {
    const QString words = QStringLiteral("^FDPICANHA BOVINA RESFRIADA EXPORTACAO^FS^XZ");
    const QRect oneLine = inkBox(label(QStringLiteral("^XA^FO10,10^A0N,30,30") + words));
    const QRect block = inkBox(label(QStringLiteral("^XA^FO10,10^A0N,30,30^FB200,4,5,L") + words));
    const QRect twoLines = inkBox(label(QStringLiteral("^XA^FO10,10^A0N,30,30^FB200,2,5,L") + words));
    EXPECT_GT(oneLine.width(), 200);
    // The block starts at 10 and is 200 wide, while the same words on one line run past that
    // width.
    EXPECT_LE(block.right(), 10 + 200);
    // The 30-dot font plus 5 extra dots gives a step of 35, and the fourth line starts three steps
    // below the first.
    EXPECT_GE(block.height(), 3 * 35 - 10) << "four lines 35 dots apart";
    // Capitals of this font are about 22 dots high, so a third line would end near 70 + 22 = 92,
    // past the limit of 80.
    EXPECT_LT(twoLines.height(), 2 * 35 + 10) << "no more lines than the block has";
    const QRect centred = inkBox(label(QStringLiteral("^XA^FO10,10^A0N,30,30^FB400,1,0,C^FDCAIXA^FS^XZ")));
    EXPECT_NEAR(centred.center().x(), 10 + 200, 4);
}

TEST(ZplRendererTest, SymbolsReadBackToTheirData) {
    const struct {
        QString program;
        // What a scanner returns, which can differ from the ^FD data. EAN-13 adds its check digit:
        // for 789123400001 the weighted sum is 22 + 3 x 13 = 61, so 9 completes it to 70. The
        // brackets of mode D, the ">;" that selects a subset and the "QA," switches of a QR code
        // are not part of the text.
        QString text;
        // Tells apart symbols whose text could be the same: "]C1" is Code 128 with the GS1
        // function character in first place, "]C0" is plain Code 128.
        QString identifier;
    } casos[] = {
        {QStringLiteral("^XA^FO20,20^BY2^BCN,80,Y,N,N^FDP00000000009010^FS^XZ"),
         QStringLiteral("P00000000009010"), QStringLiteral("]C0")},
        {QStringLiteral("^XA^FO20,20^BY2^BCN,80,Y,N,N,A^FD0001000178912340000190201503251201012603010^FS^XZ"),
         QStringLiteral("0001000178912340000190201503251201012603010"), QStringLiteral("]C0")},
        {QStringLiteral("^XA^FO20,20^BY2^BCN,80,N,N,N^FD>;12345678^FS^XZ"), QStringLiteral("12345678"),
         QStringLiteral("]C0")},
        {QStringLiteral("^XA^FO20,20^BY2^BCN,80,Y,N,N,D^FD(01)07891234000019(3103)020150(21)00010023^FS^XZ"),
         QStringLiteral("010789123400001931030201502100010023"), QStringLiteral("]C1")},
        {QStringLiteral("^XA^FO20,20^BY2^BEN,80,Y,N^FD789123400001^FS^XZ"), QStringLiteral("7891234000019"),
         QStringLiteral("]E0")},
        {QStringLiteral("^XA^FO20,20^BXN,6,200^FDCAIXA 00010001^FS^XZ"), QStringLiteral("CAIXA 00010001"),
         QStringLiteral("]d1")},
        {QStringLiteral("^XA^FO20,20^BQN,2,5^FDQA,CAIXA 00010001 PICANHA^FS^XZ"),
         QStringLiteral("CAIXA 00010001 PICANHA"), QStringLiteral("]Q1")},
        {QStringLiteral("^XA^FO20,20^BY2^BCR,80,Y,N,N^FDPALLET 9010^FS^XZ"), QStringLiteral("PALLET 9010"),
         QStringLiteral("]C0")},
    };
    for (const auto& c : casos) {
        const zpl::Rendering r = zpl::render(c.program, 203);
        EXPECT_TRUE(r.notDrawn.isEmpty()) << r.notDrawn.join(u' ').toStdString();
        ASSERT_EQ(r.labels.size(), 1);
        const auto symbols = decodeSymbols(r.labels[0]);
        ASSERT_EQ(symbols.size(), 1) << c.program.toStdString();
        EXPECT_EQ(symbols[0].text, c.text) << c.program.toStdString();
        EXPECT_EQ(symbols[0].symbologyIdentifier, c.identifier) << c.program.toStdString();
    }
}

TEST(ZplRendererTest, Code128StartsInSubsetBUnlessToldToPackDigits) {
    // 12 digits: 14 symbols of 11 modules and a stop of 13 in subset B; 8 symbols in subset C.
    const QRect subsetB = inkBox(label(QStringLiteral("^XA^FO0,0^BY2^BCN,50,N,N,N^FD123456789012^FS^XZ")));
    const QRect automatic =
        inkBox(label(QStringLiteral("^XA^FO0,0^BY2^BCN,50,N,N,N,A^FD123456789012^FS^XZ")));
    // 14 x 11 + 13 = 167 modules of 2 dots, 334 in all; packing the digits in pairs brings this
    // down to 101 modules, 202 dots.
    EXPECT_EQ(subsetB.width(), ((1 + 12 + 1) * 11 + 13) * 2);
    EXPECT_EQ(automatic.width(), ((1 + 6 + 1) * 11 + 13) * 2);
    // The box takes in all ink, so digits printed under the bars would make it taller than 50.
    EXPECT_EQ(subsetB.height(), 50) << "without an interpretation line";
}

TEST(ZplRendererTest, FieldsThatCannotBeDrawnAreListedWithWhy) {
    const zpl::Rendering r = zpl::render(
        QStringLiteral("^XA^FO0,0^BEN,50^FDABC^FS^FO0,100^GB10,10,10^FS^XZ^XA^FO0,0^GB5,5,5^FS^XZ"), 203);
    ASSERT_EQ(r.notDrawn.size(), 1);
    // The command and its data are joined into one entry. Only its beginning is compared, which
    // leaves the wording of the reason free.
    EXPECT_TRUE(r.notDrawn[0].startsWith(QStringLiteral("^BEN,50 ^FDABC ("))) << r.notDrawn[0].toStdString();
    ASSERT_EQ(r.labels.size(), 2);
    // The refused bar code leaves no dots behind, and neither the next field nor the next label is
    // lost with it.
    EXPECT_EQ(inkCount(r.labels[0]), 100);
    EXPECT_EQ(inkCount(r.labels[1]), 25);
}

} // namespace
