/*
 * Draws the ink of one label field, be it text, a bar code, a box or a graphic, on a transparent
 * image of its own. Each public function sizes the image from its arguments, paints black on it
 * and sets the baseline that ^FT placement counts from. Text goes through sizedFace, which turns a
 * printer font into a Qt face and a horizontal scale; advance and drawLine both apply that scale,
 * so measured and painted widths agree. Position on the label, rotation and reversal are left to
 * the caller.
 */
#include "ZplMarks.h"

#include "ZplFonts.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QStringList>
#include <cmath>

namespace zpl {

namespace {

// Bitmap fonts: their cell at magnification 1, height by width; a size is a whole multiple of it.
struct BitmapFont {
    char name;
    int height;
    int width;
};
constexpr BitmapFont kBitmapFonts[] = {
    {'A', 9, 5},   {'B', 11, 7},  {'C', 18, 10}, {'D', 18, 10},
    {'E', 28, 15}, {'F', 26, 13}, {'G', 60, 40}, {'H', 21, 13},
};

// The scalable font's capital letters fill three quarters of its cell.
constexpr qreal kScalableCapShare = 0.75;
// The bitmap fonts' capitals, in the monospaced face that stands in for them.
constexpr qreal kBitmapCapShare = 0.7;
// Interpretation lines of bar codes, in modules: the width of a character, the height of a digit and
// the gap between bars and text.
constexpr qreal kInterpretationAdvance = 6;
constexpr qreal kInterpretationCapHeight = 7.5;
constexpr qreal kInterpretationGap = 2.5;

// At least one dot each way, since QPainter cannot paint on a null image. A new QImage holds
// undefined pixels, hence the fill.
QImage blankInk(int width, int height) {
    QImage ink(qMax(1, width), qMax(1, height), QImage::Format_ARGB32_Premultiplied);
    ink.fill(Qt::transparent);
    return ink;
}

// A face and the horizontal scale that gives its characters the cell's width.
struct SizedFace {
    QFont font;
    qreal scaleX = 1;
    qreal capHeight = 0;
    qreal lineHeight = 0; // the cell's height
};

SizedFace sizedFace(const PrinterFont& font) {
    SizedFace face;
    if (font.name == u'0' || font.name == u'@') {
        // A missing side takes the other's value: height 0 and width 30 give a 30 by 30 cell, and
        // both 0 give 9 by 9.
        const int height = font.height > 0 ? font.height : (font.width > 0 ? font.width : 9);
        const int width = font.width > 0 ? font.width : height;
        face.capHeight = height * kScalableCapShare;
        face.font = faceWithCapHeight(scalableFace(), face.capHeight);
        face.scaleX = qreal(width) / height;
        face.lineHeight = height;
        return face;
    }
    // A name the table does not hold falls back to font A.
    BitmapFont base = kBitmapFonts[0];
    for (const BitmapFont& f : kBitmapFonts)
        if (font.name == QLatin1Char(f.name))
            base = f;
    // Sizes round to whole magnifications, at least 1: font D at height 40 gives 40 / 18, so 2,
    // and with no width the cell becomes 36 by 20.
    const int byHeight = font.height > 0 ? qMax(1, qRound(qreal(font.height) / base.height)) : 0;
    const int byWidth = font.width > 0 ? qMax(1, qRound(qreal(font.width) / base.width)) : 0;
    const int height = base.height * (byHeight ? byHeight : (byWidth ? byWidth : 1));
    const int width = base.width * (byWidth ? byWidth : (byHeight ? byHeight : 1));
    face.capHeight = height * kBitmapCapShare;
    face.font = faceWithCapHeight(monospacedFace(), face.capHeight);
    face.scaleX = width / QFontMetricsF(face.font).horizontalAdvance(u'0');
    face.lineHeight = height;
    return face;
}

qreal advance(const SizedFace& face, const QString& text) {
    return QFontMetricsF(face.font).horizontalAdvance(text) * face.scaleX;
}

// The lines of a field block: words wrapped at the block's width, "\&" a line break of its own.
QStringList blockLines(const QString& text, const SizedFace& face, const FieldBlock& block) {
    QStringList lines;
    for (const QString& paragraph : text.split(QStringLiteral("\\&"))) {
        QString line;
        for (const QString& word : paragraph.split(u' ')) {
            const QString candidate = line.isEmpty() ? word : line + u' ' + word;
            // The first word of a line is taken whatever its width, so a word wider than the block
            // stands alone and is not broken.
            if (!line.isEmpty() && advance(face, candidate) > block.width) {
                lines.append(line);
                line = word;
            } else {
                line = candidate;
            }
        }
        lines.append(line);
    }
    // A printer writes what does not fit over the last line; the preview keeps the lines that fit.
    return lines.mid(0, qMax(1, block.lines));
}

void drawLine(QPainter& painter, const SizedFace& face, const QString& text, qreal x, qreal baseline) {
    painter.save();
    // Moving before scaling keeps x in dots; save and restore keep the scale from reaching the
    // next line.
    painter.translate(x, baseline);
    painter.scale(face.scaleX, 1);
    painter.drawText(QPointF(0, 0), text);
    painter.restore();
}

} // namespace

Mark textMark(const QString& text, const PrinterFont& font, const std::optional<FieldBlock>& block) {
    const SizedFace face = sizedFace(font);
    const QFontMetricsF metrics(face.font);
    const int baseline = qRound(face.capHeight);
    // Descenders may reach below the font's nominal cell, so the image grows to hold them.
    const int cell = qMax(qRound(face.lineHeight), qCeil(baseline + metrics.descent()));
    Mark mark;
    mark.baseline = baseline;
    if (!block) {
        mark.ink = blankInk(qCeil(advance(face, text)) + 1, cell);
        QPainter painter(&mark.ink);
        painter.setFont(face.font);
        drawLine(painter, face, text, 0, baseline);
        return mark;
    }
    const QStringList lines = blockLines(text, face, *block);
    const int pitch = qRound(face.lineHeight) + block->spacing;
    // The last line takes a full cell, not a pitch: 3 lines with a pitch of 20 and a cell of 18
    // need 2 * 20 + 18 = 58 dots.
    mark.ink = blankInk(block->width, pitch * (int(lines.size()) - 1) + cell);
    QPainter painter(&mark.ink);
    painter.setFont(face.font);
    for (int i = 0; i < lines.size(); ++i) {
        // Negative when a line is wider than the block; centred text then loses both ends and
        // right-justified text its start at the image's edge. J, like L, starts at 0.
        const qreal free = block->width - advance(face, lines[i]);
        const qreal x = block->justification == u'C' ? free / 2 : block->justification == u'R' ? free : 0;
        drawLine(painter, face, lines[i], x, baseline + i * pitch);
    }
    return mark;
}

Mark linearMark(const Symbol& symbol, int moduleWidth, int height, const QString& interpretation,
                bool above) {
    const int width = symbol.columns * moduleWidth;
    SizedFace face;
    int textHeight = 0;
    int gap = 0;
    if (!interpretation.isEmpty()) {
        // With 2 dots a module, capitals are 15 dots high, a character is 12 wide and the gap is
        // 5.
        face.capHeight = kInterpretationCapHeight * moduleWidth;
        face.font = faceWithCapHeight(monospacedFace(), face.capHeight);
        face.scaleX = kInterpretationAdvance * moduleWidth / QFontMetricsF(face.font).horizontalAdvance(u'0');
        gap = qRound(kInterpretationGap * moduleWidth);
        textHeight = qCeil(face.capHeight + QFontMetricsF(face.font).descent());
    }
    const int barsTop = above && textHeight ? textHeight + gap : 0;
    Mark mark;
    // The baseline is the foot of the bars, wherever the text goes.
    mark.baseline = barsTop + height;
    mark.ink = blankInk(width, height + (textHeight ? textHeight + gap : 0));
    QPainter painter(&mark.ink);
    for (int column = 0; column < symbol.columns; ++column)
        if (symbol.dark(0, column))
            painter.fillRect(column * moduleWidth, barsTop, moduleWidth, height, Qt::black);
    if (textHeight) {
        painter.setFont(face.font);
        const qreal x = (width - advance(face, interpretation)) / 2;
        const qreal baseline = above ? face.capHeight : height + gap + face.capHeight;
        drawLine(painter, face, interpretation, x, std::round(baseline));
    }
    return mark;
}

Mark matrixMark(const Symbol& symbol, int moduleSize) {
    Mark mark;
    mark.ink = blankInk(symbol.columns * moduleSize, symbol.rows * moduleSize);
    mark.baseline = mark.ink.height();
    QPainter painter(&mark.ink);
    for (int row = 0; row < symbol.rows; ++row)
        for (int column = 0; column < symbol.columns; ++column)
            if (symbol.dark(row, column))
                painter.fillRect(column * moduleSize, row * moduleSize, moduleSize, moduleSize, Qt::black);
    return mark;
}

Mark boxMark(int width, int height, int thickness, int rounding) {
    thickness = qMax(1, thickness);
    width = qMax(width, thickness);
    height = qMax(height, thickness);
    Mark mark;
    mark.ink = blankInk(width, height);
    mark.baseline = height;
    QPainter painter(&mark.ink);
    // 80 by 40 with rounding 4 gives 40 / 2 * 4 / 8 = 10 dots.
    const qreal radius = qMin(width, height) / 2.0 * qBound(0, rounding, 8) / 8.0;
    QPainterPath outer;
    outer.addRoundedRect(QRectF(0, 0, width, height), radius, radius);
    QPainterPath inner;
    // When the lines meet, inner stays empty and the box is filled: height 6 with thickness 3
    // fails 6 > 6.
    if (width > 2 * thickness && height > 2 * thickness) {
        // A smaller inner radius keeps the line equally thick round the corner.
        const qreal innerRadius = qMax<qreal>(0, radius - thickness);
        inner.addRoundedRect(QRectF(thickness, thickness, width - 2 * thickness, height - 2 * thickness),
                             innerRadius, innerRadius);
    }
    painter.fillPath(outer.subtracted(inner), Qt::black);
    return mark;
}

Mark graphicMark(const QImage& graphic, int magnifyX, int magnifyY) {
    magnifyX = qMax(1, magnifyX);
    magnifyY = qMax(1, magnifyY);
    Mark mark;
    mark.ink = blankInk(graphic.width() * magnifyX, graphic.height() * magnifyY);
    mark.baseline = mark.ink.height();
    QPainter painter(&mark.ink);
    // pixelIndex needs an indexed image, such as the one-bit one decodeDownloadGraphic makes;
    // index 0 stays transparent, so a graphic does not wipe what lies under it.
    for (int y = 0; y < graphic.height(); ++y)
        for (int x = 0; x < graphic.width(); ++x)
            if (graphic.pixelIndex(x, y) == 1)
                painter.fillRect(x * magnifyX, y * magnifyY, magnifyX, magnifyY, Qt::black);
    return mark;
}

} // namespace zpl
