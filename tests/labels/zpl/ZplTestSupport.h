#pragma once

#include <QImage>
#include <QList>
#include <QRect>
#include <QString>

namespace norva::test {

// The symbol read back from an image by ZXing (one at most): its text, symbology identifier ("]C1"
// for GS1-128) and where it lies.
struct DecodedSymbol {
    QString text;
    QString symbologyIdentifier;
    QRect area;
};
QList<DecodedSymbol> decodeSymbols(const QImage& image);

// Share of the dots of `area` (the whole image when null) on which two images binarised at half grey
// agree; a dot outside one image is white there.
double agreement(const QImage& a, const QImage& b, const QRect& area = {});

// The same programs rendered by zpl-renderer-js (installed by scripts/test under the build folder) at
// the size and resolution of `sizes`. Throws std::runtime_error when Node.js or the package is missing.
struct ReferenceJob {
    QString program;
    QSize size;
    int dpi = 203;
};
QList<QImage> renderReference(const QList<ReferenceJob>& jobs);

} // namespace norva::test
