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

void OrdenaPorTitulo(norva::Dataset& dataset, int field, const QString& direcao, bool whereSemOrderBy) {
    const CursorEspera cursor;
    QString orderBy = QStringLiteral("ORDER BY ") + norva::sqlIdentifier(dataset.serverFieldName(field));
    if (!direcao.isEmpty())
        orderBy += u' ' + direcao;
    QStringList& lines = dataset.sql();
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
    dataset.open();
}
