#pragma once
// The message for a sound file that plays nothing, in the program's language.

#include <QString>

#include "FileReading.h"

namespace tamberlo {

// `look` is the refused look at the sound file at `path` (SoundPlayer.h).
QString SoundNotPlayedText(const QString& path, const FileRead& look);

}  // namespace tamberlo
