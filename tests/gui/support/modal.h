#pragma once

#include <QWidget>
#include <functional>

namespace kevo::ui::testing {

// Runs act on the modal dialog as soon as one is up: call it before the
// code that opens the dialog and blocks in it. act then drives the dialog
// with key and mouse events, and must close it.
void WhenModal(std::function<void(QWidget* dialog)> act);

// The widget inside dialog that key events go to.
QWidget* FocusOf(QWidget* dialog);

}  // namespace kevo::ui::testing
