#pragma once

#include <QString>

// A number written with a number format of the plant's tables (box numbers, factory codes), as
// norva::FormatFloat writes it. Kept for the returns rules that call it by this name; new code calls
// norva::FormatFloat.
QString FormataNumero(double valor, const QString& formato);
