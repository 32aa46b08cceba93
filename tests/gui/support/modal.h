#pragma once

#include <gtest/gtest.h>

#include <QWidget>
#include <functional>
#include <utility>

namespace kevo::ui::testing {

// Runs act on the modal dialog as soon as one is up: call it before the
// code that opens the dialog and blocks in it. act then drives the dialog
// with key and mouse events, and must close it.
void WhenModal(std::function<void(QWidget* dialog)> act);

// WhenModal for a dialog of a known kind: the test fails when another kind
// comes up or drive leaves it up (it is then hidden, so the run goes on).
// reached tells afterwards whether drive ran.
template <class Dialog>
void WhenModalDialog(bool& reached, std::function<void(Dialog*)> drive) {
  WhenModal([&reached, drive = std::move(drive)](QWidget* widget) {
    auto* dialog = qobject_cast<Dialog*>(widget);
    ASSERT_NE(dialog, nullptr);
    reached = true;
    drive(dialog);
    if (dialog->isVisible()) {
      ADD_FAILURE() << "the dialog is still up";
      dialog->hide();
    }
  });
}

// The widget inside dialog that key events go to.
QWidget* FocusOf(QWidget* dialog);

}  // namespace kevo::ui::testing
