#pragma once
// The sound of a rung's action, played as the run reaches it. A sound too
// large to play is told once a run, for the first such sound: a rung that
// fires every few cycles must not stack a message box per firing, and one
// box says that the ladder's sounds need a look. A missing sound, or one that
// is no regular file, plays nothing and says nothing.

namespace tamberlo {

// Plays the sound of row `r` (GeluidMappen, GeluidBestanden); a row without a
// file plays nothing and says nothing.
void PlayLadderSound(int r);

// A fresh start tells the first sound too large to play again.
void ForgetToldSound();

}  // namespace tamberlo
