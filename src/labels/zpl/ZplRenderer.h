#pragma once

#include <QImage>
#include <QList>
#include <QStringList>

namespace zpl {

// What a label program looks like on paper.
struct Rendering {
    QList<QImage> labels; // one a format (^XA ... ^XZ), white paper and black dots
    QStringList notDrawn; // every command or field left out, as written, with why when it is known
};

// Renders `program` at `dpi` dots per inch (203, 300 or 600), as a thermal printer of that resolution
// prints it: fields (^FO, ^FT, ^FD, ^FS) of the scalable and bitmap fonts (^A, ^CF, ^FB), Code 128
// (^BY, ^BC), EAN (^BE, ^B8), DataMatrix (^BX), QR (^BQ), boxes (^GB), reversed fields (^FR) and graphics
// stored with ~DG and recalled with ^XG. A label is ^PW wide (4 inches when not given) and ^LL long,
// else down to its lowest dot with its top margin below it. Needs a QGuiApplication (fonts); any
// thread.
Rendering render(const QString& program, int dpi);

} // namespace zpl
