#pragma once
// A list box whose click handler runs whenever the user changes its
// selection: by a click, by the keyboard (arrows, page keys, Home, End, a
// typed letter) or by dragging the mouse across it. Qt raises itemClicked only
// for a click that presses and releases on one entry, so a keyboard choice
// would show one entry selected while the handler stored another. A change
// from code raises nothing (SetListIndex does that where code must).

#include <QListWidget>

namespace tamberlo {

class ListBox : public QListWidget {
    Q_OBJECT
public:
    explicit ListBox(QWidget* parent = nullptr);
    // The row of the selected entry; -1 when none is.
    int selectedRow() const;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    // Raises itemClicked when the selection is another than `before` and the
    // key or mouse gesture raised none of the list's own item signals.
    void clickIfMoved(int before);

    int pressedSelection_ = -1;  // the selection when the mouse last went down
    bool raised_ = false;        // an item signal came during the key or the mouse gesture
};

}  // namespace tamberlo
