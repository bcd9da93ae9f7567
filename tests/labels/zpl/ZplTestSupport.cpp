/*
 * Gives the label tests two checks from outside the renderer: reading a symbol back with ZXing,
 * and comparing an image with the one a Node.js script draws from the same program.
 * renderReference() hands the jobs over in a JSON file and collects one PNG for each, named by its
 * index, so its list lines up with the jobs; agreement() then compares two images of a pair. The
 * macro has to stand before the ZXing header is included, because it makes text() return UTF-8 in
 * a std::string.
 */
#define ZX_USE_UTF8
#include "ZplTestSupport.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <ZXing/ReadBarcode.h>
#include <stdexcept>

namespace norva::test {

QList<DecodedSymbol> decodeSymbols(const QImage& image) {
    // The view below reads one byte per dot and does not copy them, so this image must stay alive
    // until the reading is done.
    const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    const ZXing::ImageView view(grey.constBits(), grey.width(), grey.height(), ZXing::ImageFormat::Lum,
                                int(grey.bytesPerLine()));
    QList<DecodedSymbol> symbols;
    // One symbol at most: Debian's ZXing 1.4 fails an assertion when it compares the several reads of
    // one linear symbol in a large image, and every label here carries one symbol.
    for (const ZXing::Result& result :
         ZXing::ReadBarcodes(view, ZXing::DecodeHints().setMaxNumberOfSymbols(1))) {
        QRect area;
        const auto& corners = result.position();
        // The four corners are joined into an upright rectangle around the symbol.
        for (int i = 0; i < 4; ++i)
            area |= QRect(corners[i].x, corners[i].y, 1, 1);
        symbols.append({QString::fromStdString(result.text()),
                        QString::fromStdString(result.symbologyIdentifier()), area});
    }
    return symbols;
}

double agreement(const QImage& a, const QImage& b, const QRect& area) {
    // The larger of the two sizes is used, so dark dots in a row that only one image has count as
    // disagreement.
    const QRect region =
        area.isNull() ? QRect(0, 0, qMax(a.width(), b.width()), qMax(a.height(), b.height())) : area;
    const auto ink = [](const QImage& image, int x, int y) {
        return image.valid(x, y) && qGray(image.pixel(x, y)) < 128;
    };
    qint64 same = 0;
    for (int y = region.top(); y <= region.bottom(); ++y)
        for (int x = region.left(); x <= region.right(); ++x)
            same += ink(a, x, y) == ink(b, x, y);
    return double(same) / (double(region.width()) * region.height());
}

QList<QImage> renderReference(const QList<ReferenceJob>& jobs) {
    const QString modules = QStringLiteral(NORVA_ZPL_REFERENCE_DIR "/node_modules");
    if (!QDir(modules + QStringLiteral("/zpl-renderer-js")).exists())
        throw std::runtime_error("zpl-renderer-js is not installed in " + modules.toStdString() +
                                 " (scripts/test installs it)");
    QTemporaryDir folder;
    QJsonArray list;
    for (int i = 0; i < jobs.size(); ++i) {
        // Nominal dots per millimetre of the print heads. A label 1200 dots wide at 300 dpi is
        // passed on as 1200 / 12 = 100 mm, and the same factor leads back to 1200 dots.
        const double dotsPerMm = jobs[i].dpi >= 600 ? 24 : jobs[i].dpi >= 300 ? 12 : 8;
        list.append(QJsonObject{{QStringLiteral("zpl"), jobs[i].program},
                                {QStringLiteral("out"), folder.filePath(QStringLiteral("%1.png").arg(i))},
                                {QStringLiteral("widthMm"), jobs[i].size.width() / dotsPerMm},
                                {QStringLiteral("heightMm"), jobs[i].size.height() / dotsPerMm},
                                {QStringLiteral("dpmm"), dotsPerMm}});
    }
    QFile jobFile(folder.filePath(QStringLiteral("jobs.json")));
    if (!jobFile.open(QIODevice::WriteOnly) || jobFile.write(QJsonDocument(list).toJson()) < 0)
        throw std::runtime_error("cannot write the reference renderer's jobs");
    jobFile.close();
    QProcess node;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("NODE_PATH"), modules);
    node.setProcessEnvironment(environment);
    node.setProcessChannelMode(QProcess::ForwardedChannels);
    node.start(QStringLiteral("node"), {QStringLiteral(NORVA_ZPL_REFERENCE_SCRIPT), jobFile.fileName()});
    // False also when node could not be started or is still running after two minutes.
    if (!node.waitForFinished(120000) || node.exitStatus() != QProcess::NormalExit || node.exitCode() != 0)
        throw std::runtime_error("the reference renderer failed");
    QList<QImage> images;
    // Loaded before the temporary folder is deleted on return. A PNG that is absent gives a null
    // image rather than an error here.
    for (int i = 0; i < jobs.size(); ++i)
        images.append(QImage(folder.filePath(QStringLiteral("%1.png").arg(i))));
    return images;
}

} // namespace norva::test
