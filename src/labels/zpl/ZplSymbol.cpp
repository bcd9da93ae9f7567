/*
 * Encodes data as a bar code with zint and copies the result into a Symbol that owns its modules.
 * encodeSymbol sets up a zint symbol, runs the encoder and unpacks its bit rows; the deleter frees
 * the zint symbol on every path out.
 */
#include "ZplSymbol.h"

#include <memory>
#include <zint.h>

namespace zpl {

namespace {

struct ZintDeleter {
    void operator()(zint_symbol* symbol) const { ZBarcode_Delete(symbol); }
};

int zintSymbology(Symbology symbology) {
    switch (symbology) {
    case Symbology::Code128:
        return BARCODE_CODE128;
    case Symbology::Code128SubsetB:
        return BARCODE_CODE128B;
    case Symbology::Gs1_128:
        return BARCODE_GS1_128;
    case Symbology::Ean:
        return BARCODE_EANX;
    case Symbology::DataMatrix:
        return BARCODE_DATAMATRIX;
    case Symbology::QrCode:
        return BARCODE_QRCODE;
    }
    return BARCODE_CODE128;
}

} // namespace

Symbol encodeSymbol(Symbology symbology, const QString& data, int qrErrorCorrection) {
    std::unique_ptr<zint_symbol, ZintDeleter> zint(ZBarcode_Create());
    zint->symbology = zintSymbology(symbology);
    // GS1PARENS_MODE lets zint read application identifiers in parentheses, as in "(01)"; the
    // other symbologies take UTF-8 text.
    zint->input_mode = symbology == Symbology::Gs1_128 ? GS1_MODE | GS1PARENS_MODE : UNICODE_MODE;
    if (symbology == Symbology::DataMatrix)
        zint->option_3 = DM_SQUARE;
    if (symbology == Symbology::QrCode)
        zint->option_1 = qBound(1, qrErrorCorrection, 4);
    // Kept in a variable because zint reads through a pointer into it.
    const QByteArray bytes = data.toUtf8();
    Symbol symbol;
    // Codes below ZINT_ERROR are warnings, which still leave a usable symbol.
    if (ZBarcode_Encode(zint.get(), reinterpret_cast<const unsigned char*>(bytes.constData()),
                        int(bytes.size())) >= ZINT_ERROR) {
        symbol.error = QString::fromUtf8(zint->errtxt);
        return symbol;
    }
    symbol.columns = zint->width;
    symbol.rows = zint->rows;
    symbol.humanReadable = QString::fromUtf8(reinterpret_cast<const char*>(zint->text));
    // Column 10 comes from byte 10 >> 3 = 1, bit 10 & 7 = 2.
    symbol.modules.resize(size_t(symbol.columns) * size_t(symbol.rows));
    // zint keeps a row's modules as bits, the first module in the lowest bit.
    for (int row = 0; row < symbol.rows; ++row)
        for (int column = 0; column < symbol.columns; ++column)
            symbol.modules[size_t(row) * size_t(symbol.columns) + size_t(column)] =
                (zint->encoded_data[row][column >> 3] >> (column & 7)) & 1;
    return symbol;
}

} // namespace zpl
