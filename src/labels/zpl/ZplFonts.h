#pragma once

#include <QFont>
#include <QString>

namespace zpl {

// The faces that stand in for the printers' fonts: a bold condensed sans serif for the scalable font
// 0 and a monospaced face for the bitmap fonts and the interpretation lines of bar codes. Both come
// from Debian's font packages; without a QGuiApplication there are no fonts at all.
QFont scalableFace();
QFont monospacedFace();

// A face at the pixel size whose capital letters are `capHeight` dots tall, drawn without
// anti-aliasing as a thermal printer burns dots.
QFont faceWithCapHeight(const QFont& face, qreal capHeight);

} // namespace zpl
