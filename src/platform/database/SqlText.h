#pragma once

#include <QString>

namespace norva {

// The one way this system writes a text typed by the user into SQL: a string literal that can only
// ever be a value. Single quotes are doubled; a backslash switches to the escape-string form, so the
// literal means the same whatever the session's standard_conforming_strings says; NUL characters,
// which no text column can hold and which would cut the statement short, are dropped.
QString sqlLiteral(const QString& text);

// A column name in double quotes, each double quote inside doubled.
QString sqlIdentifier(const QString& name);

// The title of a result column as the plant's server reports it: unquoted names come back from
// PostgreSQL folded to small letters and are shown in capitals; quoted aliases keep their spelling.
QString columnTitle(const QString& serverName);

} // namespace norva
