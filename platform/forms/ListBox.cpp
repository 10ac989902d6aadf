#include "ListBox.h"

namespace tamberlo {

ListBox::ListBox(QWidget* parent) : QListWidget(parent) {
    // A handler that answers a key or click (Enter opens a folder, say) may
    // fill the list anew: that selection is the handler's, not the user's.
    for (auto signal : {&QListWidget::itemClicked, &QListWidget::itemActivated, &QListWidget::itemDoubleClicked})
        connect(this, signal, this, [this] { raised_ = true; });
}

int ListBox::selectedRow() const {
    const QListWidgetItem* item = currentItem();
    return item && item->isSelected() ? currentRow() : -1;
}

void ListBox::keyPressEvent(QKeyEvent* e) {
    const int before = selectedRow();
    raised_ = false;
    QListWidget::keyPressEvent(e);
    clickIfMoved(before);
}

void ListBox::mousePressEvent(QMouseEvent* e) {
    // The press selects; Qt's click comes with the release. Waiting for it
    // keeps one click per press and release, and a drag gives one at its end.
    // A double click's second press comes as a double click event whose
    // handler has run by the release: the gesture began at the first press.
    pressedSelection_ = selectedRow();
    raised_ = false;
    QListWidget::mousePressEvent(e);
}

void ListBox::mouseReleaseEvent(QMouseEvent* e) {
    QListWidget::mouseReleaseEvent(e);
    clickIfMoved(pressedSelection_);
}

void ListBox::clickIfMoved(int before) {
    const int after = selectedRow();
    if (raised_ || after < 0 || after == before) return;
    emit itemClicked(item(after));
}

}  // namespace tamberlo
