#pragma once

#include <QString>

namespace norva {
class Dataset;
}

// Title-click sorting of a list's statement with the SQL markers: the old ordering (the last
// "/* Clausula ORDER BY */" line and all after it) is replaced by "ORDER BY" and the column's name in
// double quotes, followed by `direcao` ("DESC", "ASC" or nothing), and the statement reopens; when
// it cannot, the statement is put back as it was. A field the dataset does not name (a closed list)
// changes nothing: false.
// `whereSemOrderBy` chooses when the "/* Clausula WHERE */" marker line is added first: when the
// statement had no ORDER BY marker (record screens) instead of when it has no WHERE marker (lists).
bool OrdenaPorTitulo(norva::Dataset& dataset, int field, const QString& direcao, bool whereSemOrderBy);
