#pragma once

#include <QImage>
#include <QString>

namespace zpl {

// A graphic as ~DG stores it in the printer's memory: `name` "R:LOGO.GRF" (device and extension as
// given or the printer's defaults), `image` one bit a dot, ink set.
struct StoredGraphic {
    QString name;
    QImage image;
};

// The graphic of a ~DG command's parameters "d:o.x,t,w,data": t bytes in all, w a row, the data in
// hexadecimal, plain or in the printers' compressed form (G..Y and g..z repeat counts, "," fills the
// row with white, "!" with ink, ":" repeats the row above). A null image when the sizes are not numbers.
StoredGraphic decodeDownloadGraphic(const QString& parameters);

// The full name ^XG and ~DG agree on: upper case, device "R:" and extension ".GRF" when left out.
QString graphicName(const QString& name);

} // namespace zpl
