#pragma once

#include <QLocale>
#include <QString>
#include <QVariant>

namespace norva {

// A number written by a display format as the plant's screens write them, with the workstation's
// separators: "0" a digit always shown, "#" a digit shown when significant, "." the decimal point,
// "," anywhere before it turns thousands separators on. Only the first ";" section is used; a
// negative value gets a leading "-". ",0.000" writes 1234.5 as "1.234,500" in Brazil.
QString FormatFloat(const QString& format, double value);

// A field value as a grid cell or an edit shows it: numbers by the display format (general form
// when there is none), dates "dd/mm/yyyy", date-times with the time unless it is midnight.
QString displayTextOf(const QVariant& value, const QString& format = {});

// Numbers and dates as the plant's workstations write them (Brazil's separators). The library uses
// this object wherever it formats or reads a number: the process's default locale is the host's.
const QLocale& plantLocale();

} // namespace norva
