#pragma once

#include <QString>
#include <QStringList>

namespace norva {

// A statement with `:name` parameters rewritten to PostgreSQL's `$n` placeholders.
// Names are compared without case; every occurrence of one name takes the same `$n`.
struct ParsedStatement {
    QString sql;
    QStringList names; // upper-case, in order of first occurrence; names[i] is $(i+1)
};

// Rewrites `:name` to `$n`, leaving quoted texts, quoted identifiers, comments, dollar quotes,
// `::` casts and `:=` assignments untouched.
ParsedStatement parseNamedParameters(const QString& sql);

} // namespace norva
