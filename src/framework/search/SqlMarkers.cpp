/*
 * Edits a statement held as a list of lines, in place, by finding its marker lines and replacing
 * the block that each one opens.
 */
#include "SqlMarkers.h"

namespace norva {

qsizetype lastMarkerLine(const QStringList& lines, const QString& marker) {
    for (qsizetype i = lines.size() - 1; i > 0; --i)
        if (lines.at(i).trimmed() == marker)
            return i;
    return -1;
}

void replaceCondition(QStringList& lines, const QStringList& condition) {
    qsizetype orderBy = lastMarkerLine(lines, kOrderByMarker);
    // Without an ordering the condition block runs to the end of the list.
    if (orderBy < 0)
        orderBy = lines.size();
    const qsizetype where = lastMarkerLine(lines, kWhereMarker);
    qsizetype at = orderBy;
    // With WHERE at 3, one condition line at 4 and ORDER BY at 5, two lines go and the new block
    // starts at 3.
    if (where >= 0 && where < orderBy) {
        lines.remove(where, orderBy - where);
        at = where;
    }
    lines.insert(at, kWhereMarker);
    for (qsizetype i = 0; i < condition.size(); ++i)
        lines.insert(at + 1 + i, condition.at(i));
}

void replaceOrdering(QStringList& lines, const QString& orderBy) {
    const qsizetype marker = lastMarkerLine(lines, kOrderByMarker);
    if (marker >= 0)
        lines.remove(marker, lines.size() - marker);
    if (lastMarkerLine(lines, kWhereMarker) < 0)
        lines.append(kWhereMarker);
    lines.append(kOrderByMarker);
    lines.append(orderBy);
}

} // namespace norva
