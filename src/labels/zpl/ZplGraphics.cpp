/*
 * Turns the text parameters of a ~DG command into a one-bit image and settles the name it is
 * stored under. decodeDownloadGraphic reads the sizes, has expandRows undo the compression into
 * rows of hexadecimal digits, then copies each row's bytes into the image. The name goes through
 * graphicName, which the lookup side must use as well for the two to match.
 */
#include "ZplGraphics.h"

#include <QByteArray>

namespace zpl {

namespace {

// The repeat count of a compressed-data letter; 0 for anything else.
int repeatCount(QChar c) {
    if (c >= u'G' && c <= u'Y')
        return c.unicode() - u'G' + 1;
    if (c >= u'g' && c <= u'z')
        return (c.unicode() - u'g' + 1) * 20;
    return 0;
}

// The rows of hexadecimal digits the data stands for, each `rowDigits` long.
QList<QByteArray> expandRows(const QString& data, int rowDigits, int rows) {
    QList<QByteArray> result;
    QByteArray row;
    int repeat = 0;
    const auto finishRow = [&](char fill) {
        row.append(QByteArray(qMax(0, rowDigits - int(row.size())), fill));
        result.append(row.left(rowDigits));
        row.clear();
    };
    for (const QChar c : data) {
        if (result.size() >= rows)
            break;
        if (const int count = repeatCount(c)) {
            // Counts add up until a digit uses them: "hIF" is 40 + 3 = 43 digits F.
            repeat += count;
            continue;
        }
        if (c == u',') {
            finishRow('0');
        } else if (c == u'!') {
            finishRow('F');
        } else if (c == u':') {
            result.append(result.isEmpty() ? QByteArray(rowDigits, '0') : result.last());
        } else if (isxdigit(c.toLatin1())) {
            row.append(QByteArray(qMax(1, repeat), c.toUpper().toLatin1()));
            repeat = 0;
            while (row.size() >= rowDigits) {
                result.append(row.left(rowDigits));
                row.remove(0, rowDigits);
            }
        }
    }
    if (!row.isEmpty() && result.size() < rows)
        finishRow('0');
    return result;
}

} // namespace

QString graphicName(const QString& name) {
    QString full = name.trimmed().toUpper();
    if (full.size() < 2 || full.at(1) != u':')
        full.prepend(QStringLiteral("R:"));
    if (!full.contains(u'.'))
        full.append(QStringLiteral(".GRF"));
    return full;
}

StoredGraphic decodeDownloadGraphic(const QString& parameters) {
    StoredGraphic graphic;
    graphic.name = graphicName(parameters.section(u',', 0, 0));
    bool totalOk = false, rowOk = false;
    const int total = parameters.section(u',', 1, 1).trimmed().toInt(&totalOk);
    const int rowBytes = parameters.section(u',', 2, 2).trimmed().toInt(&rowOk);
    if (!totalOk || !rowOk || total <= 0 || rowBytes <= 0)
        return graphic;
    // 80 bytes at 8 a row make 10 rows; a remainder is dropped.
    const int rows = total / rowBytes;
    const QList<QByteArray> hexRows = expandRows(parameters.section(u',', 3), rowBytes * 2, rows);
    graphic.image = QImage(rowBytes * 8, rows, QImage::Format_Mono);
    // Index 1 must be ink, because graphicMark paints the dots whose index is 1; rows the data
    // does not reach stay at 0, white.
    graphic.image.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
    graphic.image.fill(0);
    for (int y = 0; y < hexRows.size(); ++y) {
        const QByteArray bytes = QByteArray::fromHex(hexRows[y]);
        // QImage pads its scan lines to 32 bits, so the rows are copied one at a time.
        memcpy(graphic.image.scanLine(y), bytes.constData(), size_t(qMin<qsizetype>(bytes.size(), rowBytes)));
    }
    return graphic;
}

} // namespace zpl
