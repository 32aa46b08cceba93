#include "ui/dialogs/qt_dialog_service.h"

#include <QApplication>
#include <QMainWindow>
#include <QPushButton>

#include "ui/common/pointer.h"
#include "ui/common/session.h"
#include "ui/common/twips.h"
#include "ui/dialogs/dialog_placement.h"
#include "ui/dialogs/input_frm.h"

namespace kevo::ui {

namespace {

// The program's main window once it is on the screen. Start-up speaks (the
// year warning, "Data already in use.") after it has shown the main window
// and before it hands that window to the service.
QWidget* ShownMainWindow() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible() && qobject_cast<QMainWindow*>(w) != nullptr) return w;
  return nullptr;
}

}  // namespace

QWidget* QtDialogService::Owner() const { return mainWindow_ ? mainWindow_.data() : ShownMainWindow(); }

void QtDialogService::RunModal(QDialog& dialog) {
  dialog.move(DialogPosition(dialog.parentWidget(), TwipsOf(dialog.width()), TwipsOf(dialog.height())));
  const BusyGuard busy(session_);
  dialog.exec();
}

bool QtDialogService::ShowMessage(const QString& text, bool yesNo, bool tall) {
  MsgFrm dialog(Owner());
  // The preparations hold for this display only.
  if (!yesCaption_.isNull()) dialog.CmdYes()->setText(yesCaption_);
  if (selfAnswer_) dialog.EnableTimer(selfAnswerMs_);
  yesCaption_ = QString();
  selfAnswer_ = false;
  dialog.Prepare(text, yesNo, tall);
  RunModal(dialog);
  return !dialog.tag().isEmpty();
}

DialogService::Reply QtDialogService::AskYesNoCancel(const QString& text) {
  MsgFrm dialog(Owner());
  dialog.PrepareWithCancel(text);
  RunModal(dialog);
  if (dialog.tag() == QLatin1String(MsgFrm::kCancelTag)) return Reply::kCancel;
  return dialog.tag().isEmpty() ? Reply::kNo : Reply::kYes;
}

QString QtDialogService::Ask(const QString& prompt, const QString& defaultText, int maxLen) {
  InputFrm dialog(Owner());
  dialog.Prepare(prompt, defaultText, maxLen);
  RunModal(dialog);
  return dialog.tag();
}

QString QtDialogService::InputText(const QString& prompt, const QString& defaultText, int maxLen) {
  return InputAnswer(Ask(prompt, defaultText, maxLen));
}

QString QtDialogService::InputPath(const QString& prompt, const QString& defaultText, int maxLen) {
  return InputTrimmed(Ask(prompt, defaultText, maxLen));
}

}  // namespace kevo::ui
