/*
 * Quotes texts and names for use inside SQL and derives the title of a result column.
 */
#include "SqlText.h"

#include <QRegularExpression>

namespace norva {

QString sqlLiteral(const QString& text) {
    QString value = text;
    value.remove(QChar(u'\0'));
    // The form is chosen before quotes are doubled: a\b becomes E'a\\b', while it's becomes
    // 'it''s'.
    const bool escapeForm = value.contains(u'\\');
    if (escapeForm)
        value.replace(u'\\', QStringLiteral("\\\\"));
    value.replace(u'\'', QStringLiteral("''"));
    return (escapeForm ? QStringLiteral("E'") : QStringLiteral("'")) + value + u'\'';
}

QString sqlIdentifier(const QString& name) {
    QString quoted = name;
    quoted.remove(QChar(u'\0'));
    quoted.replace(u'"', QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

QString columnTitle(const QString& serverName) {
    // Only a wholly folded name is raised: order_no becomes ORDER_NO, OrderNo stays.
    static const QRegularExpression folded(QStringLiteral("^[a-z_][a-z0-9_$]*$"));
    return folded.match(serverName).hasMatch() ? serverName.toUpper() : serverName;
}

} // namespace norva
