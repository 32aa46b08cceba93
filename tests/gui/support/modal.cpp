#include "gui/support/modal.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <memory>

namespace kevo::ui::testing {

namespace {

// Polls from the event loop; the modal dialog runs one of its own.
void Poll(std::shared_ptr<std::function<void(QWidget*)>> act, int triesLeft) {
  QTimer::singleShot(0, [act, triesLeft] {
    QWidget* dialog = QApplication::activeModalWidget();
    if (dialog != nullptr && dialog->isVisible()) {
      (*act)(dialog);
    } else if (triesLeft > 0) {
      Poll(act, triesLeft - 1);
    } else {
      ADD_FAILURE() << "no modal dialog came up";
    }
  });
}

}  // namespace

void WhenModal(std::function<void(QWidget* dialog)> act) {
  Poll(std::make_shared<std::function<void(QWidget*)>>(std::move(act)), 1000);
}

QWidget* FocusOf(QWidget* dialog) {
  QWidget* focus = dialog->focusWidget();
  return focus != nullptr ? focus : dialog;
}

}  // namespace kevo::ui::testing
