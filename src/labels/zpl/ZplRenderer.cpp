/*
 * Runs a label program command by command and paints one sheet for each finished format. render
 * keeps the stored graphics and opens a Format at ^XA; Format::apply collects settings and the
 * parts of the current field, and ^FS makes fieldSeparator turn them into a Mark, which place
 * rotates, positions and queues. At ^XZ paper paints the queue in program order, since reversed
 * fields depend on what is already there. Settings last until the format ends, while the parts of
 * a field are cleared at its ^FS.
 */
#include "ZplRenderer.h"

#include "ZplCommands.h"
#include "ZplGraphics.h"
#include "ZplMarks.h"
#include "ZplSymbol.h"

#include <QHash>
#include <QPainter>
#include <QRegularExpression>

namespace zpl {

namespace {

// Commands that change nothing on paper: a comment, the print quantity, the character set (the
// program reaches the renderer as text already).
const QStringList kWithoutInk = {QStringLiteral("FX"), QStringLiteral("PQ"), QStringLiteral("CI")};

enum class FieldKind { Text, Code128, Ean, DataMatrix, QrCode, Box, Graphic };

// Member order matters: apply fills the first five by position for ^BC, ^BE and ^B8, and the
// others take their defaults.
struct Barcode {
    QChar orientation = u'N';
    int height = 0;
    bool interpretation = true;
    bool above = false;
    QChar mode = u'N';
    int moduleSize = 0; // DataMatrix and QR
    QChar errorCorrection = u'Q';
};

struct Placed {
    QPoint at;
    Mark mark;
    bool reverse = false;
    bool white = false;
};

// The state of one format while its commands are read.
class Format {
public:
    // Holds references into render's graphics and notDrawn, which must outlive the format.
    Format(int dpi, QHash<QString, QImage>& graphics, QStringList& notDrawn)
        : m_dpi(dpi), m_graphics(graphics), m_notDrawn(notDrawn) {}

    void apply(const Command& command);
    QImage paper() const;

private:
    void fieldSeparator();
    void place(Mark mark, QChar orientation);
    Mark barcodeMark();
    int number(const Command& command, int index, int fallback) const;

    int m_dpi;
    QHash<QString, QImage>& m_graphics;
    QStringList& m_notDrawn;
    QList<Placed> m_placed;
    int m_width = 0;
    int m_length = 0;
    QPoint m_home;
    PrinterFont m_defaultFont;
    int m_moduleWidth = 2;
    int m_barHeight = 10;

    // The field being built.
    QPoint m_origin;
    bool m_typeset = false;
    bool m_reverse = false;
    std::optional<PrinterFont> m_font;
    QChar m_fontOrientation = u'N';
    std::optional<FieldBlock> m_block;
    std::optional<FieldKind> m_kind;
    Barcode m_barcode;
    // Kept whole because its parameters are read, or quoted in notDrawn, only at ^FS.
    Command m_kindCommand;
    QString m_data;
};

int Format::number(const Command& command, int index, int fallback) const {
    bool ok = false;
    // Empty, non-numeric or overflowing text gives the fallback.
    const int value = command.parameter(index).trimmed().toInt(&ok);
    return ok ? value : fallback;
}

QChar firstChar(const QString& text, QChar fallback) {
    const QString t = text.trimmed().toUpper();
    return t.isEmpty() ? fallback : t.at(0);
}

void Format::apply(const Command& command) {
    const QString& c = command.code;
    if (command.prefix == u'~') {
        m_notDrawn.append(command.text());
    } else if (c == u"FO" || c == u"FT") {
        // ^LH is added as the origin is read, so a later ^LH leaves this field where it is.
        m_origin = m_home + QPoint(number(command, 0, 0), number(command, 1, 0));
        m_typeset = c == u"FT";
    } else if (c == u"LH") {
        m_home = QPoint(number(command, 0, 0), number(command, 1, 0));
    } else if (c == u"PW") {
        m_width = number(command, 0, 0);
    } else if (c == u"LL") {
        m_length = number(command, 0, 0);
    } else if (c == u"CF") {
        m_defaultFont = {firstChar(command.parameter(0), u'A'), number(command, 1, 0), number(command, 2, 0)};
    } else if (c.startsWith(u'A') && c.size() == 2) {
        // The font's name is the command's second letter, as in ^A0 or ^AD, so the parameters
        // start with the orientation.
        m_font = PrinterFont{c.at(1), number(command, 1, 0), number(command, 2, 0)};
        m_fontOrientation = firstChar(command.parameter(0), u'N');
    } else if (c == u"BY") {
        // The current width is the fallback, so ^BY,,50 changes the height alone.
        m_moduleWidth = qBound(1, number(command, 0, m_moduleWidth), 10);
        m_barHeight = number(command, 2, m_barHeight);
    } else if (c == u"BC" || c == u"BE" || c == u"B8") {
        m_kind = c == u"BC" ? FieldKind::Code128 : FieldKind::Ean;
        m_kindCommand = command;
        // Assigned whole, since fieldSeparator does not reset m_barcode and an earlier field's
        // values would show through. The height falls back to ^BY's, which must come first to
        // count.
        m_barcode = {firstChar(command.parameter(0), u'N'), number(command, 1, m_barHeight),
                     firstChar(command.parameter(2), u'Y') == u'Y',
                     firstChar(command.parameter(3), u'N') == u'Y',
                     c == u"BC" ? firstChar(command.parameter(5), u'N') : u'N'};
    } else if (c == u"BX") {
        m_kind = FieldKind::DataMatrix;
        m_kindCommand = command;
        m_barcode = {};
        m_barcode.orientation = firstChar(command.parameter(0), u'N');
        m_barcode.moduleSize = qMax(1, number(command, 1, 1));
    } else if (c == u"BQ") {
        m_kind = FieldKind::QrCode;
        m_kindCommand = command;
        m_barcode = {};
        m_barcode.orientation = firstChar(command.parameter(0), u'N');
        // Default magnification: 2 at 203 dpi, 3 at 300 and 6 at 600.
        m_barcode.moduleSize = qBound(1, number(command, 2, m_dpi >= 600 ? 6 : m_dpi >= 300 ? 3 : 2), 100);
        m_barcode.errorCorrection = firstChar(command.parameter(3), u'Q');
    } else if (c == u"GB" || c == u"XG") {
        m_kind = c == u"GB" ? FieldKind::Box : FieldKind::Graphic;
        m_kindCommand = command;
    } else if (c == u"FR") {
        m_reverse = true;
    } else if (c == u"FB") {
        m_block = FieldBlock{number(command, 0, 0), qMax(1, number(command, 1, 1)), number(command, 2, 0),
                             firstChar(command.parameter(3), u'L')};
    } else if (c == u"FD") {
        // Several ^FD in one field join up. Text becomes the kind only when no other was named
        // before, and a bar code command after ^FD still replaces it.
        m_data += command.parameters;
        if (!m_kind)
            m_kind = FieldKind::Text;
    } else if (c == u"FS") {
        fieldSeparator();
    } else if (!kWithoutInk.contains(c)) {
        m_notDrawn.append(command.text());
    }
}

// Ends the field: draws it by its kind, or nothing when no command gave one, then clears the
// field's parts so that none leaks into the next.
void Format::fieldSeparator() {
    if (m_kind) {
        switch (*m_kind) {
        case FieldKind::Text: {
            const PrinterFont font = m_font.value_or(m_defaultFont);
            place(textMark(m_data, font, m_block), m_fontOrientation);
            break;
        }
        case FieldKind::Box:
            place(boxMark(number(m_kindCommand, 0, 1), number(m_kindCommand, 1, 1),
                          number(m_kindCommand, 2, 1), number(m_kindCommand, 4, 0)),
                  u'N');
            // place queues a mark as not white, so the colour is set on the entry it has just
            // added.
            if (!m_placed.isEmpty())
                m_placed.last().white = firstChar(m_kindCommand.parameter(3), u'B') == u'W';
            break;
        case FieldKind::Graphic: {
            const QString name = graphicName(m_kindCommand.parameter(0));
            if (m_graphics.contains(name))
                place(graphicMark(m_graphics.value(name), number(m_kindCommand, 1, 1),
                                  number(m_kindCommand, 2, 1)),
                      u'N');
            else
                m_notDrawn.append(m_kindCommand.text() + QStringLiteral(" (graphic not stored)"));
            break;
        }
        default: {
            const Mark mark = barcodeMark();
            if (!mark.ink.isNull())
                place(mark, m_barcode.orientation);
            break;
        }
        }
    }
    // ^BY, ^CF and ^LH values are not touched: they hold for the following fields.
    m_kind.reset();
    m_font.reset();
    m_fontOrientation = u'N';
    m_block.reset();
    m_reverse = false;
    m_typeset = false;
    m_data.clear();
}

// Code 128 field data: subset invocations (">;" start in C, ">:" in B, ">9" in A, ">5" ">6" ">7"
// switch) left to zint, which packs the data as tightly; without any, a printer starts in subset B.
Mark Format::barcodeMark() {
    static const QRegularExpression invocation(QStringLiteral(">[0-9:;<=]"));
    Symbol symbol;
    QString interpretation;
    const QString field = m_kindCommand.text() + QStringLiteral(" ^FD") + m_data;
    switch (*m_kind) {
    case FieldKind::Code128: {
        QString data = m_data;
        Symbology symbology = Symbology::Code128SubsetB;
        // Mode D goes first: its data carries the parentheses zint's GS1 mode reads, and no
        // invocations are stripped.
        if (m_barcode.mode == u'D') {
            symbology = Symbology::Gs1_128;
        } else if (m_barcode.mode == u'A' || data.contains(invocation)) {
            // Checked before the removal below, which takes the >8 out; the symbol is still drawn,
            // without it.
            if (data.contains(QStringLiteral(">8")))
                m_notDrawn.append(field + QStringLiteral(" (FNC1 left out)"));
            data.remove(invocation);
            symbology = Symbology::Code128;
        }
        symbol = encodeSymbol(symbology, data);
        interpretation = m_barcode.interpretation ? data : QString();
        break;
    }
    case FieldKind::Ean:
        symbol = encodeSymbol(Symbology::Ean, m_data);
        interpretation = m_barcode.interpretation ? symbol.humanReadable : QString();
        break;
    case FieldKind::DataMatrix:
        symbol = encodeSymbol(Symbology::DataMatrix, m_data);
        break;
    case FieldKind::QrCode: {
        // "QA,data": the error correction level and the input mode before the first comma.
        const qsizetype comma = m_data.indexOf(u',');
        // In "HA,data" the H wins over the command's level; ",data" or data with no comma uses the
        // command's.
        const QChar level = comma >= 1 ? m_data.at(0).toUpper() : m_barcode.errorCorrection;
        // The position in LMQH plus one is zint's level: Q is 2 + 1 = 3. An unknown letter gives
        // -1 + 1 = 0 and falls back to 3.
        const int ecc = QStringLiteral("LMQH").indexOf(level) + 1;
        symbol =
            encodeSymbol(Symbology::QrCode, comma >= 0 ? m_data.mid(comma + 1) : m_data, ecc > 0 ? ecc : 3);
        break;
    }
    default:
        break;
    }
    if (!symbol.error.isEmpty() || symbol.columns == 0) {
        m_notDrawn.append(field + QStringLiteral(" (") + symbol.error + u')');
        return {};
    }
    if (*m_kind == FieldKind::DataMatrix || *m_kind == FieldKind::QrCode)
        return matrixMark(symbol, m_barcode.moduleSize);
    return linearMark(symbol, m_moduleWidth, m_barcode.height, interpretation, m_barcode.above);
}

void Format::place(Mark mark, QChar orientation) {
    QTransform turn;
    if (orientation == u'R')
        turn.rotate(90);
    else if (orientation == u'I')
        turn.rotate(180);
    else if (orientation == u'B')
        turn.rotate(270);
    if (!turn.isIdentity())
        mark.ink = mark.ink.transformed(turn);
    // The baseline is measured in unturned ink, so ^FT lifts only orientation N; turned ink keeps
    // its top left corner at the origin.
    QPoint at = m_origin;
    if (m_typeset && orientation == u'N')
        at.ry() -= mark.baseline;
    m_placed.append({at, mark, m_reverse, false});
}

QImage Format::paper() const {
    const int width = m_width > 0 ? m_width : 4 * m_dpi;
    int length = m_length;
    if (length <= 0) {
        int top = INT_MAX, bottom = 0;
        for (const Placed& p : m_placed) {
            top = qMin(top, p.at.y());
            bottom = qMax(bottom, p.at.y() + p.mark.ink.height());
        }
        // A single field from 30 to 130 gives 130 + 30 = 160 dots; qMax keeps a field that starts
        // above the paper from shortening it. With no field the label is one inch long.
        length = m_placed.isEmpty() ? m_dpi : bottom + qMax(0, top);
    }
    // The reversal below works on whole QRgb values, which needs a 32-bit format.
    QImage paper(width, qMax(1, length), QImage::Format_RGB32);
    paper.fill(Qt::white);
    QPainter painter(&paper);
    for (const Placed& p : m_placed) {
        if (!p.reverse) {
            QImage ink = p.mark.ink;
            if (p.white) {
                QPainter whiten(&ink);
                // SourceIn keeps the ink's alpha and replaces its colour, so only inked dots turn
                // white.
                whiten.setCompositionMode(QPainter::CompositionMode_SourceIn);
                whiten.fillRect(ink.rect(), Qt::white);
            }
            painter.drawImage(p.at, ink);
            continue;
        }
        // A reversed field turns every dot under its ink: white to black, black to white.
        painter.end();
        // Clipping to the paper keeps the row and column indexes of both images in range when a
        // field hangs over an edge. The painter is ended first because the loop writes to the
        // paper's memory directly.
        const QRect area = QRect(p.at, p.mark.ink.size()).intersected(paper.rect());
        for (int y = area.top(); y <= area.bottom(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(paper.scanLine(y));
            const auto* ink = reinterpret_cast<const QRgb*>(p.mark.ink.constScanLine(y - p.at.y()));
            // Ink at least half opaque counts. The XOR spares the alpha byte and turns 0xFFFFFFFF
            // into 0xFF000000; a second reversed field over the same dot turns it back.
            for (int x = area.left(); x <= area.right(); ++x)
                if (qAlpha(ink[x - p.at.x()]) >= 128)
                    line[x] ^= 0x00FFFFFF;
        }
        painter.begin(&paper);
    }
    return paper;
}

} // namespace

Rendering render(const QString& program, int dpi) {
    Rendering rendering;
    // Outside the loop, so a graphic stays available to later formats of the same program.
    QHash<QString, QImage> graphics;
    std::optional<Format> format;
    for (const Command& command : parseCommands(program)) {
        // Handled before the format test, so ~DG works inside and outside ^XA ... ^XZ.
        if (command.prefix == u'~' && command.code == u"DG") {
            const StoredGraphic graphic = decodeDownloadGraphic(command.parameters);
            if (graphic.image.isNull())
                rendering.notDrawn.append(command.text().left(40) +
                                          QStringLiteral(" (sizes are not numbers)"));
            else
                graphics.insert(graphic.name, graphic.image);
        } else if (command.prefix == u'^' && command.code == u"XA") {
            format.emplace(dpi, graphics, rendering.notDrawn);
        } else if (command.prefix == u'^' && command.code == u"XZ") {
            if (format)
                rendering.labels.append(format->paper());
            format.reset();
        } else if (format) {
            format->apply(command);
        } else {
            rendering.notDrawn.append(command.text());
        }
    }
    return rendering;
}

} // namespace zpl
