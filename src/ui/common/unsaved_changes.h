#pragma once

#include <QObject>
#include <QString>
#include <functional>

class QScrollBar;

namespace kevo::ui {

struct Session;

// Before a window leaves a record the user changed and did not save (another
// record, a new one, the window closing): "Save the changes to NAME?". Yes
// runs save, the window's own Save, which says why when it refuses; No lets
// the changes go; Cancel stays. True when the window may go on: saved, or
// No.
bool LeaveChangedRecord(Session& session, const QString& name, const std::function<bool()>& save);

// Whether a mouse button is held on a scroll bar; released runs once the bar
// has taken the button's release. A move off a changed record waits for it,
// so the question neither cuts a drag short nor has the bar's own repeat
// running on behind it.
class ScrollBarHold : public QObject {
 public:
  ScrollBarHold(QScrollBar* bar, std::function<void()> released);
  bool Held() const { return held_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool held_ = false;
  std::function<void()> released_;
};

}  // namespace kevo::ui
