#include "Sound.h"

#include <QApplication>
#include <QFileInfo>
#include <QSoundEffect>
#include <QUrl>

namespace norva {

bool playSoundOrBeep(const QString& wavFile) {
    if (!QFileInfo(wavFile).isFile()) {
        QApplication::beep();
        return false;
    }
    // The effect lives until it has played (or failed), owned by the application meanwhile.
    auto* effect = new QSoundEffect(qApp);
    QObject::connect(effect, &QSoundEffect::playingChanged, effect, [effect] {
        if (!effect->isPlaying())
            effect->deleteLater();
    });
    QObject::connect(effect, &QSoundEffect::statusChanged, effect, [effect] {
        if (effect->status() == QSoundEffect::Error)
            effect->deleteLater();
    });
    effect->setSource(QUrl::fromLocalFile(QFileInfo(wavFile).absoluteFilePath()));
    effect->play();
    return true;
}

} // namespace norva
