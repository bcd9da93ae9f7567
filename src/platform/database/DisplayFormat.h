#pragma once

#include <QLocale>
#include <QString>
#include <QVariant>

namespace norva {

// A number written by a number format as the plant's platform writes it, with the plant's
// separators whatever the host's locale: "0" a digit always written, "#" a digit written when
// significant, the first "." where the decimal point goes, "," anywhere asks for thousands
// separators, text in single or double quotes and any other character written as it is. Integer
// digits fill the placeholders from the right, those beyond them going with the first one. Sections
// "positive;negative;zero": an empty or missing one leaves the number to the first, which writes a
// negative value with a leading "-". An empty format writes the general form. ",0.000" writes 1234.5
// as "1.234,500", "000-0000" 1234 as "000-1234", "00000000.00" 1234 as "00001234,00".
QString FormatFloat(const QString& format, double value);

// A field value as a grid cell or an edit shows it: numbers by the display format (general form
// when there is none), dates "dd/mm/yyyy", date-times with the time unless it is midnight.
QString displayTextOf(const QVariant& value, const QString& format = {});

// Numbers and dates as the plant's workstations write them (Brazil's separators). The library uses
// this object wherever it formats or reads a number: the process's default locale is the host's.
const QLocale& plantLocale();

} // namespace norva
