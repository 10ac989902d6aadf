/*
 * Builds a two-line message for a sound file that did not play: the quoted path, then the read's
 * reason.
 */
#include "SoundRefusal.h"

#include "FileReason.h"
#include "LanguageText.h"
#include "MessageQuote.h"

namespace tamberlo {

QString SoundNotPlayedText(const QString& path, const FileRead& look) {
    return T("Het geluidsbestand %1 kan niet afgespeeld worden.\n%2", "The sound file %1 cannot be played.\n%2")
        .arg(QuotablePath(path), FileReadReason(look.fault, look.error));
}

}  // namespace tamberlo
