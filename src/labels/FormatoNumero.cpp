/*
 * Passes the number on with the two arguments swapped: format first.
 */
#include "FormatoNumero.h"

#include "platform/database/DisplayFormat.h"

QString FormataNumero(double valor, const QString& formato) {
    return norva::FormatFloat(formato, valor);
}
