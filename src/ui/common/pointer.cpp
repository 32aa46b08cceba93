#include "ui/common/pointer.h"

#include <QApplication>
#include <QCursor>

#include "ui/common/session.h"

namespace kevo::ui {

void SetHourglass(bool on) {
  if (on) {
    if (QApplication::overrideCursor() == nullptr) QApplication::setOverrideCursor(Qt::WaitCursor);
  } else {
    while (QApplication::overrideCursor() != nullptr) QApplication::restoreOverrideCursor();
  }
}

bool HourglassShown() { return QApplication::overrideCursor() != nullptr; }

void Beep(Session& session) {
  if (session.beep)
    session.beep();
  else
    QApplication::beep();
}

void LetEventsRun() { QApplication::processEvents(); }

}  // namespace kevo::ui
