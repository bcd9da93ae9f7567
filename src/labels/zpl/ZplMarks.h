#pragma once

#include "ZplSymbol.h"

#include <QImage>
#include <QString>
#include <optional>

namespace zpl {

// What one field leaves on the label before it is placed: ink (opaque) on a transparent image whose
// top left corner goes to the field origin, and how far down its baseline lies (for ^FT).
struct Mark {
    QImage ink;
    int baseline = 0;
};

// A printer font as ^A and ^CF give it: name "0" for the scalable font, A to H for the bitmap fonts,
// height and width in dots (0: as the other, or the font's own size).
struct PrinterFont {
    QChar name = u'A';
    int height = 0;
    int width = 0;
};

// ^FB: the field wraps at `width` dots into at most `lines` lines, `spacing` dots apart, justified
// L, C, R or J.
struct FieldBlock {
    int width = 0;
    int lines = 1;
    int spacing = 0;
    QChar justification = u'L';
};

Mark textMark(const QString& text, const PrinterFont& font, const std::optional<FieldBlock>& block);

// A linear symbol `moduleWidth` dots a module and `height` dots tall; with `interpretation` its text
// under the bars (over them with `above`).
Mark linearMark(const Symbol& symbol, int moduleWidth, int height, const QString& interpretation, bool above);

// A two-dimensional symbol, `moduleSize` dots a module.
Mark matrixMark(const Symbol& symbol, int moduleSize);

// ^GB: a box `width` by `height` with lines `thickness` thick (a filled box when they meet) and corners
// rounded by `rounding` (0 to 8).
Mark boxMark(int width, int height, int thickness, int rounding);

// A stored graphic, each dot magnified.
Mark graphicMark(const QImage& graphic, int magnifyX, int magnifyY);

} // namespace zpl
