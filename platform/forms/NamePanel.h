#pragma once
// A 3-D panel that shows a name the user chose (a sound file's): on one line,
// by its start and its end with "…" between when the panel is too narrow for
// it (ElidedText), whole on hover. Its caption stays the whole name.

#include "Panel3D.h"

namespace tamberlo {

class NamePanel : public Panel3D {
    Q_OBJECT
public:
    using Panel3D::Panel3D;
    // The name as the panel shows it now.
    QString shownText() const;

protected:
    QString shownCaption() const override { return shownText(); }
    bool event(QEvent* e) override;
};

}  // namespace tamberlo
