#pragma once

#include <QString>
#include <QStringList>

namespace norva {

// Comment lines that split a statement the framework rewrites: the lines from the WHERE marker up to
// the ORDER BY marker are the current condition; the ORDER BY marker and every line after it are the
// current ordering. Being comments, they leave the statement runnable as it stands.
inline const QString kWhereMarker = QStringLiteral("/* Clausula WHERE */");
inline const QString kOrderByMarker = QStringLiteral("/* Clausula ORDER BY */");

// Index of the last line that is `marker` (blanks aside), or -1: a line that only contains the
// marker's text, such as a typed value, is not a marker. The first line is the statement's own start,
// so a marker there counts as absent.
qsizetype lastMarkerLine(const QStringList& lines, const QString& marker);

// Replaces the current condition (and its WHERE marker) with the WHERE marker followed by
// `condition`, in front of the ordering.
void replaceCondition(QStringList& lines, const QStringList& condition);

// Replaces the current ordering with the ORDER BY marker and `orderBy`; adds the WHERE marker first
// when the statement lacks one, so that a later condition has its place.
void replaceOrdering(QStringList& lines, const QString& orderBy);

} // namespace norva
