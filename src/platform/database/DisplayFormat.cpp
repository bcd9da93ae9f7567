#include "DisplayFormat.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QLocale>
#include <QStringList>
#include <cmath>

namespace norva {
namespace {

// One section of a number format, read once: its digit placeholders before and after the first ".",
// where they sit among the literal texts, and whether a "," asked for thousands separators.
struct FormatSection {
    struct Part {
        QString literal;           // written as it is
        QChar placeholder;         // '0' or '#'; null for a literal and for the decimal point
        bool decimalPoint = false; // where the decimal point goes
    };
    QList<Part> parts;
    int integerPlaceholders = 0;
    int minIntegers = 0; // the placeholders from the first "0" before the point on
    int decimals = 0;    // the placeholders after the point
    int minDecimals = 0; // the placeholders after the point up to the last "0"
    bool thousands = false;
};

// The format's sections at each ";" outside quotes: positive, negative, zero.
QStringList sectionsOf(const QString& format) {
    QStringList sections{QString()};
    QChar quote;
    for (const QChar c : format) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == u'\'' || c == u'"') {
            quote = c;
        } else if (c == u';') {
            sections.append(QString());
            continue;
        }
        sections.last() += c;
    }
    return sections;
}

FormatSection readSection(const QString& text) {
    FormatSection section;
    bool afterPoint = false;
    const auto literal = [&section](const QString& t) {
        if (section.parts.isEmpty() || !section.parts.last().placeholder.isNull() ||
            section.parts.last().decimalPoint)
            section.parts.append(FormatSection::Part{});
        section.parts.last().literal += t;
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'0' || c == u'#') {
            section.parts.append(FormatSection::Part{QString(), c});
            if (afterPoint) {
                ++section.decimals;
                if (c == u'0')
                    section.minDecimals = section.decimals;
            } else {
                ++section.integerPlaceholders;
                if (section.minIntegers > 0 || c == u'0')
                    ++section.minIntegers;
            }
        } else if (c == u'.') {
            if (!afterPoint)
                section.parts.append(FormatSection::Part{QString(), QChar(), true});
            afterPoint = true;
        } else if (c == u',') {
            section.thousands = true;
        } else if (c == u'\'' || c == u'"') {
            const qsizetype end = text.indexOf(c, i + 1);
            literal(text.mid(i + 1, end < 0 ? -1 : end - i - 1));
            i = end < 0 ? text.size() : end;
        } else {
            literal(c);
        }
    }
    return section;
}

// The digits of `value` rounded to the section's decimals: the integer digits (none for a zero that
// no "0" asks for) and the decimal digits the section writes.
struct Digits {
    QString integers;
    QString decimals;
    bool zero() const {
        return integers.count(u'0') == integers.size() && decimals.count(u'0') == decimals.size();
    }
};

Digits digitsOf(const FormatSection& section, double value) {
    const QString fixed = QString::number(std::fabs(value), 'f', section.decimals);
    Digits digits{fixed.section(u'.', 0, 0), fixed.section(u'.', 1)};
    while (digits.decimals.size() > section.minDecimals && digits.decimals.endsWith(u'0'))
        digits.decimals.chop(1);
    if (digits.integers == u"0")
        digits.integers.clear();
    while (digits.integers.size() < section.minIntegers)
        digits.integers.prepend(u'0');
    return digits;
}

QString applySection(const FormatSection& section, const Digits& digits) {
    const QLocale& locale = plantLocale();
    const QString& integers = digits.integers;
    // Integer digits fill the placeholders from the right; those beyond them go with the first one.
    const qsizetype shift = integers.size() - section.integerPlaceholders;
    qsizetype nextInteger = 0;
    qsizetype nextDecimal = 0;
    int integerPlaceholder = 0;
    QString text;
    const auto writeIntegersUpTo = [&](qsizetype last) {
        for (; nextInteger <= last && nextInteger < integers.size(); ++nextInteger) {
            text += integers[nextInteger];
            const qsizetype left = integers.size() - nextInteger - 1;
            if (section.thousands && left > 0 && left % 3 == 0)
                text += locale.groupSeparator();
        }
    };
    for (const FormatSection::Part& part : section.parts) {
        if (part.decimalPoint) {
            writeIntegersUpTo(integers.size() - 1); // a format without placeholders before the point
            if (!digits.decimals.isEmpty())
                text += locale.decimalPoint();
        } else if (part.placeholder.isNull()) {
            text += part.literal;
        } else if (integerPlaceholder < section.integerPlaceholders) {
            writeIntegersUpTo(integerPlaceholder++ + shift);
        } else if (nextDecimal < digits.decimals.size()) {
            text += digits.decimals[nextDecimal++];
        }
    }
    writeIntegersUpTo(integers.size() - 1); // a format without any placeholder
    return text;
}

} // namespace

const QLocale& plantLocale() {
    static const QLocale locale(QLocale::Portuguese, QLocale::Brazil);
    return locale;
}

QString FormatFloat(const QString& format, double value) {
    if (format.isEmpty()) {
        QString text = QString::number(value, 'g', 15);
        return text.replace(u'.', plantLocale().decimalPoint());
    }
    const QStringList sections = sectionsOf(format);
    const FormatSection positive = readSection(sections[0]);
    const Digits digits = digitsOf(positive, value);
    // An empty negative or zero section leaves the number to the first one.
    if (digits.zero() && sections.size() > 2 && !sections[2].isEmpty()) {
        const FormatSection zero = readSection(sections[2]);
        return applySection(zero, digitsOf(zero, 0));
    }
    if (value < 0 && sections.size() > 1 && !sections[1].isEmpty()) {
        const FormatSection negative = readSection(sections[1]);
        return applySection(negative, digitsOf(negative, value));
    }
    const QString text = applySection(positive, digits);
    return value < 0 && !digits.zero() ? u'-' + text : text;
}

QString displayTextOf(const QVariant& value, const QString& format) {
    if (value.isNull())
        return {};
    switch (value.typeId()) {
    case QMetaType::Double:
        return FormatFloat(format, value.toDouble());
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
