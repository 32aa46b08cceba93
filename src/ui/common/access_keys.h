#pragma once

class QAbstractButton;
class QKeyEvent;
class QMdiArea;
class QObject;

namespace kevo::ui {

// The button of a working window that Alt and a letter press, when the key
// goes to a control inside that window: the window's own access keys come
// before the menu bar's, as in a dialog. Visible, enabled buttons only;
// nothing for any other key or target.
QAbstractButton* ChildAccessKeyButton(const QMdiArea* area, QObject* target, const QKeyEvent& key);

}  // namespace kevo::ui
