#pragma once

#include "Gs1ElementString.h"

// Whether `codigo` is a GS1 Digital Link URI as a scanner hands it over: "http://" or "https://" (in
// any case), alone or after the symbology identifier of a plain Data Matrix (]d1) or QR Code (]Q1).
bool ehDigitalLink(QStringView codigo);

// Reads an uncompressed GS1 Digital Link URI (one ehDigitalLink accepts) into the fields its element
// string would carry. Any domain and path prefix; the primary key /01/{GTIN} (8, 12, 13 or 14 digits,
// as GTIN-14), then its qualifiers /22/, /10/ and /21/ in this order; data attributes in the query
// (?3103=020150&11=261205); percent-encoding decoded; query parameters that are not identifiers are
// left aside. Each field is checked as in an element string. The fields come in the URI's order.
Gs1Leitura leDigitalLink(QStringView codigo);
