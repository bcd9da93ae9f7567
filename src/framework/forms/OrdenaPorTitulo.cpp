#include "OrdenaPorTitulo.h"

#include "framework/search/SqlMarkers.h"
#include "platform/database/Dataset.h"
#include "platform/database/SqlText.h"

#include <QApplication>

namespace {
// The database-wait cursor while the statement runs, restored in every case.
struct CursorEspera {
    CursorEspera() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~CursorEspera() { QApplication::restoreOverrideCursor(); }
};
} // namespace

bool OrdenaPorTitulo(norva::Dataset& dataset, int field, const QString& direcao, bool whereSemOrderBy) {
    // A closed list (its last opening failed) names no field: there is nothing to sort by.
    const QString name = field < 0 ? QString() : dataset.serverFieldName(field);
    if (name.isEmpty())
        return false;
    const CursorEspera cursor;
    QString orderBy = QStringLiteral("ORDER BY ") + norva::sqlIdentifier(name);
    if (!direcao.isEmpty())
        orderBy += u' ' + direcao;
    QStringList& lines = dataset.sql();
    const QStringList previous = lines;
    if (whereSemOrderBy) {
        const qsizetype order = norva::lastMarkerLine(lines, norva::kOrderByMarker);
        if (order > 0)
            lines.erase(lines.begin() + order, lines.end());
        else
            lines.append(norva::kWhereMarker);
        lines.append(norva::kOrderByMarker);
        lines.append(orderBy);
    } else {
        norva::replaceOrdering(lines, orderBy);
    }
    try {
        dataset.open();
    } catch (...) {
        dataset.sql() = previous;
        throw;
    }
    return true;
}
