#pragma once

#include <QString>

namespace norva {

// Plays a WAV file without waiting for it to end; a file that does not exist gives the default beep.
// Returns whether the file was played (false: the beep sounded). Failures are never raised: a sound
// only accompanies a message.
bool playSoundOrBeep(const QString& wavFile);

} // namespace norva
