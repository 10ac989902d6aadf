/*
 * Thin wrappers over Qt: the font metrics cut the text's middle, and an empty tooltip string
 * removes the control's tooltip.
 */
#include "ElidedText.h"

namespace tamberlo {

QString ElideMiddle(const QFontMetrics& metrics, const QString& text, int width) {
    return metrics.elidedText(text, Qt::ElideMiddle, width);
}

void TipWholeText(QWidget* control, const QString& shown, const QString& whole) {
    control->setToolTip(shown == whole ? QString() : whole);
}

}  // namespace tamberlo
