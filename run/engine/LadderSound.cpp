#include "LadderSound.h"

#include "Dialogs.h"
#include "SharedState.h"
#include "SoundPlayer.h"
#include "SoundRefusal.h"

namespace tamberlo {

namespace {

bool told = false;

}  // namespace

void PlayLadderSound(int r) {
    if (shared.GeluidBestanden[r].isEmpty()) return;
    const QString path = SoundPath(shared.GeluidMappen[r], shared.GeluidBestanden[r]);
    const FileRead look = PlaySoundFile(path);
    // A sound too large to play is told, once a run; a missing one plays
    // nothing, as it always has (a ladder carried to another computer would
    // otherwise stop every start with a box).
    if (look.fault != ReadFault::TooLarge || told) return;
    told = true;  // before the box, whose wait lets the run's other handlers in
    dialogs().MsgBox(SoundNotPlayedText(path, look), MsgButtons::Ok);
}

void ForgetToldSound() { told = false; }

}  // namespace tamberlo
