/*
 * Rewrites named parameters in one pass from left to right. Each turn of the loop finds where the
 * piece at the current position ends, then either copies it unchanged or, for a parameter, writes
 * its number. Quoted text, comments and dollar quotes are skipped as whole pieces, so a colon
 * inside them is never examined.
 */
#include "NamedParameters.h"

namespace norva {
namespace {

bool isNameStart(QChar c) {
    return c.isLetterOrNumber() || c == u'_';
}
bool isNamePart(QChar c) {
    return c.isLetterOrNumber() || c == u'_' || c == u'$' || c == u'#';
}

// Index just past a quoted run starting at `i` (which holds the quote), or the end of text.
qsizetype skipQuoted(const QString& s, qsizetype i, QChar quote) {
    // In 'it''s' the two middle quotes are stepped over as a pair, and the run ends after the last
    // one.
    for (++i; i < s.size(); ++i) {
        if (s[i] == quote) {
            if (i + 1 < s.size() && s[i + 1] == quote) {
                ++i; // doubled quote stays inside the run
                continue;
            }
            return i + 1;
        }
    }
    return s.size();
}

// Returns the index past the closing tag, or the end of text when it is not closed. For $$ the tag
// is those two characters; for $f$ the body runs to the next $f$. Without a valid tag just the "$"
// is passed over.
qsizetype skipDollarQuoted(const QString& s, qsizetype i) {
    const qsizetype tagEnd = s.indexOf(u'$', i + 1);
    if (tagEnd < 0)
        return i + 1;
    for (qsizetype k = i + 1; k < tagEnd; ++k)
        if (!isNamePart(s[k]) || s[k] == u'$')
            return i + 1; // a positional `$1`, not a dollar quote
    const QString tag = s.mid(i, tagEnd - i + 1);
    const qsizetype close = s.indexOf(tag, tagEnd + 1);
    return close < 0 ? s.size() : close + tag.size();
}

} // namespace

ParsedStatement parseNamedParameters(const QString& sql) {
    ParsedStatement out;
    out.sql.reserve(sql.size());
    qsizetype i = 0;
    const qsizetype n = sql.size();
    while (i < n) {
        const QChar c = sql[i];
        qsizetype next = i + 1;
        if (c == u'\'' || c == u'"') {
            next = skipQuoted(sql, i, c);
        } else if (c == u'-' && i + 1 < n && sql[i + 1] == u'-') {
            // Stops at the line break, which the next turn copies.
            next = sql.indexOf(u'\n', i);
            next = next < 0 ? n : next;
        } else if (c == u'/' && i + 1 < n && sql[i + 1] == u'*') {
            next = sql.indexOf(QStringLiteral("*/"), i + 2);
            next = next < 0 ? n : next + 2;
        } else if (c == u'$' && (i == 0 || !isNamePart(sql[i - 1]))) {
            next = skipDollarQuoted(sql, i);
        } else if (c == u':') {
            const bool castOrAssign = i + 1 < n && (sql[i + 1] == u':' || sql[i + 1] == u'=');
            const bool afterColon = i > 0 && sql[i - 1] == u':';
            if (castOrAssign) {
                // Takes both characters at once, so in x::int the second colon is not read as the
                // start of :int.
                next = i + 2;
            } else if (!afterColon && i + 1 < n && isNameStart(sql[i + 1])) {
                qsizetype end = i + 1;
                while (end < n && isNameStart(sql[end]))
                    ++end;
                const QString name = sql.mid(i + 1, end - i - 1).toUpper();
                // "a = :id or b = :ID or c = :x" becomes "a = $1 or b = $1 or c = $2", with names
                // ID and X.
                qsizetype index = out.names.indexOf(name);
                if (index < 0) {
                    out.names.append(name);
                    index = out.names.size() - 1;
                }
                out.sql += u'$';
                out.sql += QString::number(index + 1);
                i = end;
                continue;
            }
        }
        out.sql += QStringView(sql).mid(i, next - i);
        i = next;
    }
    return out;
}

} // namespace norva
