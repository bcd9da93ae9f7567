#include "DisplayFormat.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <cmath>

namespace norva {
namespace {

QString groupedDigits(const QString& digits, const QString& separator) {
    QString grouped;
    const qsizetype n = digits.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0)
            grouped += separator;
        grouped += digits[i];
    }
    return grouped;
}

} // namespace

const QLocale& plantLocale() {
    static const QLocale locale(QLocale::Portuguese, QLocale::Brazil);
    return locale;
}

QString FormatFloat(const QString& format, double value) {
    const QString section = format.section(u';', 0, 0);
    const qsizetype point = section.indexOf(u'.');
    const QString integerPattern = point < 0 ? section : section.left(point);
    const QString decimalPattern = point < 0 ? QString() : section.mid(point + 1);
    const int minDecimals = int(decimalPattern.count(u'0'));
    const int maxDecimals = minDecimals + int(decimalPattern.count(u'#'));
    const int minIntegers = int(integerPattern.count(u'0'));
    const bool thousands = integerPattern.contains(u',');

    const QString fixed = QString::number(std::fabs(value), 'f', maxDecimals);
    QString integers = fixed.section(u'.', 0, 0);
    QString decimals = fixed.section(u'.', 1);
    while (decimals.size() > minDecimals && decimals.endsWith(u'0'))
        decimals.chop(1);
    if (integers == u"0" && minIntegers == 0)
        integers.clear();
    while (integers.size() < minIntegers)
        integers.prepend(u'0');

    const QLocale& locale = plantLocale();
    QString text = thousands ? groupedDigits(integers, locale.groupSeparator()) : integers;
    if (!decimals.isEmpty())
        text += locale.decimalPoint() + decimals;
    const bool shownAsZero = (integers.isEmpty() || integers.count(u'0') == integers.size()) &&
                             decimals.count(u'0') == decimals.size();
    if (value < 0 && !shownAsZero)
        text.prepend(u'-');
    return text;
}

QString displayTextOf(const QVariant& value, const QString& format) {
    if (value.isNull())
        return {};
    switch (value.typeId()) {
    case QMetaType::Double: {
        if (!format.isEmpty())
            return FormatFloat(format, value.toDouble());
        QString text = QString::number(value.toDouble(), 'g', 15);
        return text.replace(u'.', plantLocale().decimalPoint());
    }
    case QMetaType::QDate:
        return value.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    case QMetaType::QDateTime: {
        const QDateTime dt = value.toDateTime();
        if (dt.time() == QTime(0, 0))
            return dt.date().toString(QStringLiteral("dd/MM/yyyy"));
        return dt.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    }
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    default:
        return value.toString();
    }
}

} // namespace norva
