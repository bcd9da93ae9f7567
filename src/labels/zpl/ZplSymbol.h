#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

namespace zpl {

// The symbologies this system's labels print.
enum class Symbology {
    Code128,        // subsets chosen for the shortest symbol
    Code128SubsetB, // subsets A and B only, as a printer starts a code without a subset chosen
    Gs1_128,        // Code 128 with FNC1: "(AI)data" pairs
    Ean,            // EAN-13 or EAN-8 by length, the check digit added when left out
    DataMatrix,     // ECC 200, square
    QrCode,
};

// A symbol's modules, row by row (one row for linear symbols), as zint encodes it.
struct Symbol {
    int columns = 0;
    int rows = 0;
    std::vector<bool> modules; // row-major, true = a bar or a dark module
    QString error;             // why the data cannot be encoded; no modules then
    // The text zint prints beside the symbol (EAN with its check digit, GS1 with parentheses).
    QString humanReadable;

    bool dark(int row, int column) const { return modules[size_t(row) * size_t(columns) + size_t(column)]; }
};

// `qrErrorCorrection` 1 (L) to 4 (H), QR codes only.
Symbol encodeSymbol(Symbology symbology, const QString& data, int qrErrorCorrection = 3);

} // namespace zpl
