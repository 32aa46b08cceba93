#include "ui/common/pointer.h"

#include <QApplication>
#include <QCursor>

#include "ui/common/session.h"

namespace kevo::ui {

namespace {

void Raise() { QApplication::setOverrideCursor(Qt::WaitCursor); }
void Lower() {
  while (QApplication::overrideCursor() != nullptr) QApplication::restoreOverrideCursor();
}

}  // namespace

Hourglass::Hourglass() : raised_(!HourglassShown()) {
  if (raised_) Raise();
}
Hourglass::~Hourglass() {
  if (raised_) Lower();
}

NormalPointer::NormalPointer() : lowered_(HourglassShown()) {
  if (lowered_) Lower();
}
NormalPointer::~NormalPointer() {
  if (lowered_ && !HourglassShown()) Raise();
}

bool HourglassShown() { return QApplication::overrideCursor() != nullptr; }

BusyGuard::BusyGuard(Session& session) : session_(session), was_(session.Busy) { session_.Busy = true; }
BusyGuard::~BusyGuard() { session_.Busy = was_; }

void Beep(Session& session) {
  if (session.beep)
    session.beep();
  else
    QApplication::beep();
}

void LetEventsRun() { QApplication::processEvents(); }

}  // namespace kevo::ui
