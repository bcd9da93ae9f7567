#pragma once

#include <QString>

// A whole number written with a number format of the plant's tables (box numbers, factory codes):
// "0" a digit always written, "#" a digit written when significant, text in single or double quotes
// and a character after "\" written as they are, any other character as it is. Digits fill the
// placeholders from the right across the text between them; digits beyond the placeholders go
// before the first one. Only the first ";" section counts; a negative number gets a leading "-".
// "000-0000" writes 1234 as "000-1234", "\"CX\"00000000" as "CX00001234".
QString FormataNumero(double valor, const QString& formato);
