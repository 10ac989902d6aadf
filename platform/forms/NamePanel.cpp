/*
 * Elides the caption to the width Panel3D paints it in, and offers the whole caption as a tooltip
 * only while it is elided.
 */
#include "NamePanel.h"

#include <QEvent>

#include "ElidedText.h"

namespace tamberlo {

QString NamePanel::shownText() const { return ElideMiddle(fontMetrics(), Caption(), captionRoom().width()); }

bool NamePanel::event(QEvent* e) {
    if (e->type() == QEvent::ToolTip) TipWholeText(this, shownText(), Caption());
    return Panel3D::event(e);
}

}  // namespace tamberlo
