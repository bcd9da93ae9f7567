// norva-label-preview on the demo plant: a returned item's box label and a pallet's label as the
// generator would print them, and a label program from a file, to PNG; what it does not draw on
// standard error.
#include "LabelFixture.h"
#include "ZplTestSupport.h"

#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using norva::test::decodeSymbols;
using norva::test::LabelFixture;

namespace {

// Runs the preview program as a separate process and judges it from outside, by its exit code, the
// text on its two output streams and the PNG files it leaves. A test builds an argument list,
// preview() runs the tool to its end, and the images are then loaded from the paths given with
// --out. Those paths lie in one temporary folder that is deleted with the fixture object, so the
// images have to be read within the test body.
class LabelPreviewToolTest : public LabelFixture {
protected:
    struct Run {
        int exitCode = -1;
        QString out, err;
    };
    Run preview(const QStringList& arguments) {
        QProcess tool;
        // A runtime folder of its own, as a desktop session gives one, so Qt has nothing to say about it.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder.path());
        tool.setProcessEnvironment(environment);
        tool.start(QStringLiteral(NORVA_LABEL_PREVIEW), arguments);
        // False after 60 seconds and also when the tool could not be started. An EXPECT is used
        // because gtest's ASSERT macros cannot leave a function that returns a value, so the Run
        // is still returned after a failure.
        EXPECT_TRUE(tool.waitForFinished(60000));
        return {tool.exitCode(), QString::fromUtf8(tool.readAllStandardOutput()),
                QString::fromUtf8(tool.readAllStandardError())};
    }
    QStringList database() const {
        return {QStringLiteral("--conninfo"), db->conninfo(QStringLiteral("norva"))};
    }

    QTemporaryDir folder;
};

TEST_F(LabelPreviewToolTest, RendersTheLabelsTheGeneratorWouldPrint) {
    const QString box = folder.filePath(QStringLiteral("box.png"));
    const Run item = preview(database() + QStringList{QStringLiteral("--item"), QStringLiteral("1"),
                                                      QStringLiteral("--dpi"), QStringLiteral("300"),
                                                      QStringLiteral("--zpl"), QStringLiteral("--out"), box});
    ASSERT_EQ(item.exitCode, 0) << item.err.toStdString();
    // With --zpl the program text itself is on standard output, ahead of or beside the line that
    // names the image.
    EXPECT_TRUE(item.out.contains(QStringLiteral("^FDProduto: 00102   Caixa: 00010009^FS")))
        << item.out.toStdString();
    // 1200 dots are four inches at 300 dpi.
    EXPECT_TRUE(item.out.contains(box + QStringLiteral(" 1200x549 dots, 300 dpi"))) << item.out.toStdString();
    const auto symbols = decodeSymbols(QImage(box));
    ASSERT_EQ(symbols.size(), 1);
    EXPECT_TRUE(symbols[0].text.startsWith(QStringLiteral("00010009789123400002800195003")))
        << symbols[0].text.toStdString();

    const QString pallet = folder.filePath(QStringLiteral("pallet.png"));
    const Run run = preview(database() + QStringList{QStringLiteral("--pallet"), QStringLiteral("9010"),
                                                     QStringLiteral("--dpi"), QStringLiteral("203"),
                                                     QStringLiteral("--out"), pallet});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    ASSERT_EQ(decodeSymbols(QImage(pallet)).size(), 1);
    EXPECT_EQ(decodeSymbols(QImage(pallet))[0].text, QStringLiteral("P00000000009010"));

    const Run missing = preview(database() + QStringList{QStringLiteral("--item"), QStringLiteral("999999"),
                                                         QStringLiteral("--out"), pallet});
    EXPECT_EQ(missing.exitCode, 1);
    // Compared whole, so a single extra warning on standard error would fail the test.
    EXPECT_EQ(missing.err,
              QStringLiteral("norva-label-preview: the item has no stock lot (norva_pcp.lote_entrada)\n"));
}

TEST_F(LabelPreviewToolTest, RendersAProgramFileAndListsWhatItLeavesOut) {
    const QString program = folder.filePath(QStringLiteral("two.zpl"));
    QFile file(program);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Two labels in one file, with line ends between them, and ^MMT as the one command to be
    // reported.
    file.write("^XA^MMT^FO10,10^GB50,50,50^FS^XZ\r\n^XA^FO10,10^GB20,20,20^FS^XZ\r\n");
    file.close();
    const QString out = folder.filePath(QStringLiteral("two.png"));
    const Run run =
        preview({program, QStringLiteral("--dpi"), QStringLiteral("600"), QStringLiteral("--out"), out});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.err, QStringLiteral("not drawn: ^MMT\n"));
    // Four inches at 600 dpi are 2400 dots; the height is 10 dots above the box, 50 of box and 10
    // below.
    EXPECT_EQ(QImage(out).size(), QSize(2400, 70));
    // The second label goes to the given name with "-2" before the extension, and is 10 + 20 + 10
    // dots high.
    EXPECT_EQ(QImage(folder.filePath(QStringLiteral("two-2.png"))).size(), QSize(2400, 40));
}

} // namespace
