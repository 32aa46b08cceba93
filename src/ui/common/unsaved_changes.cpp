#include "ui/common/unsaved_changes.h"

#include <QEvent>
#include <QMetaObject>
#include <QMouseEvent>
#include <QScrollBar>

#include "ui/common/dialog_service.h"
#include "ui/common/pointer.h"
#include "ui/common/session.h"

namespace kevo::ui {

bool LeaveChangedRecord(Session& session, const QString& name, const std::function<bool()>& save) {
  const QString question = QStringLiteral("Save the changes to %1?").arg(name);
  DialogService::Reply reply;
  {
    const NormalPointer normal;  // a question, even in the middle of a step
    reply = session.dialogs->AskYesNoCancel(question);
  }
  switch (reply) {
    case DialogService::Reply::kYes:
      return save();
    case DialogService::Reply::kNo:
      return true;
    case DialogService::Reply::kCancel:
      break;
  }
  return false;
}

ScrollBarHold::ScrollBarHold(QScrollBar* bar, std::function<void()> released)
    : QObject(bar), released_(std::move(released)) {
  bar->installEventFilter(this);
}

bool ScrollBarHold::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
      held_ = true;
      break;
    case QEvent::MouseButtonRelease:
      if (held_ && static_cast<QMouseEvent*>(event)->buttons() == Qt::NoButton) {
        held_ = false;
        // After the bar has ended its own press.
        QMetaObject::invokeMethod(this, [this] { released_(); }, Qt::QueuedConnection);
      }
      break;
    case QEvent::KeyPress:
    case QEvent::Hide:
      // A release the bar never saw (a window in between took it) does not
      // keep it held.
      held_ = false;
      break;
    default:
      break;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace kevo::ui
