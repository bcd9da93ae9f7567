#pragma once

#include <QStringList>
#include <nlohmann/json.hpp>

namespace norva {
class Query;

// Rows of an open query as JSON, as the integration documents carry them: member names are the
// column names in lower case; texts become strings (null: ""), integer and floating-point columns
// numbers (null: 0), decimal columns numbers or null, timestamps "yyyy-mm-dd hh:nn:ss", dates
// "YYYY-MM-DD" and times "hh:nn:ss" (null: null).

// A number as the documents write it: whole values without a fraction.
nlohmann::ordered_json NumeroJson(double valor);

// The current row as an object, without the columns named in `omitidas` (compared without case).
nlohmann::ordered_json LinhaParaJson(const Query& query, const QStringList& omitidas = {});
// Every row, from the first to the last, as an array of objects; leaves the cursor past the end.
nlohmann::ordered_json RegistrosParaJson(Query& query);

} // namespace norva
