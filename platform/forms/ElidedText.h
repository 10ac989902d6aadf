#pragma once
// A text the user chose (a path, a file name) in a control too narrow for it:
// shown on one line by its start and its end with "…" between, so that both
// where it begins and its last letters and extension stay in view, and whole
// as the control's tooltip. Controls elide when they paint, so a new font,
// size or text is fitted anew without being told.

#include <QFontMetrics>
#include <QWidget>

namespace tamberlo {

// `text` as it shows in `width` pixels of `metrics`: whole when it fits.
QString ElideMiddle(const QFontMetrics& metrics, const QString& text, int width);
// For a control's tooltip event: the whole text while the control shows
// only part of it (`shown`), no tooltip while it shows it whole.
void TipWholeText(QWidget* control, const QString& shown, const QString& whole);

}  // namespace tamberlo
