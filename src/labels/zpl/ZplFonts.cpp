#include "ZplFonts.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QHash>
#include <QMutex>

namespace zpl {

namespace {

// Debian's fonts-urw-base35 (a Helvetica Narrow) and fonts-dejavu-core.
constexpr char kScalablePath[] = "/usr/share/fonts/opentype/urw-base35/NimbusSansNarrow-Bold.otf";
constexpr char kScalableFamily[] = "Nimbus Sans Narrow";
constexpr char kMonospacedPath[] = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf";
constexpr char kMonospacedFamily[] = "DejaVu Sans Mono";

// The face of a font file, loaded once; the family by name when the file is not there.
QFont loadFace(const char* path, const char* family, QFont::Weight weight) {
    static QMutex mutex;
    static QHash<QString, QString> families;
    QMutexLocker lock(&mutex);
    const QString file = QString::fromLatin1(path);
    if (!families.contains(file)) {
        const QStringList loaded =
            QFontDatabase::applicationFontFamilies(QFontDatabase::addApplicationFont(file));
        families.insert(file, loaded.isEmpty() ? QString::fromLatin1(family) : loaded.first());
    }
    QFont face(families.value(file));
    face.setWeight(weight);
    face.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::NoFontMerging));
    face.setHintingPreference(QFont::PreferNoHinting);
    return face;
}

} // namespace

QFont scalableFace() {
    return loadFace(kScalablePath, kScalableFamily, QFont::Bold);
}

QFont monospacedFace() {
    return loadFace(kMonospacedPath, kMonospacedFamily, QFont::Normal);
}

QFont faceWithCapHeight(const QFont& face, qreal capHeight) {
    // Cap height is a fixed share of the em, so one measurement at a large size gives the ratio.
    static QMutex mutex;
    static QHash<QString, qreal> capShare;
    qreal share = 0;
    {
        QMutexLocker lock(&mutex);
        const QString key = face.family() + QString::number(face.weight());
        if (!capShare.contains(key)) {
            QFont large(face);
            large.setPixelSize(1000);
            capShare.insert(key, QFontMetricsF(large).capHeight() / 1000.0);
        }
        share = capShare.value(key);
    }
    QFont sized(face);
    sized.setPixelSize(qMax(1, qRound(capHeight / (share > 0 ? share : 0.72))));
    return sized;
}

} // namespace zpl
