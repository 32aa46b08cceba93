/*
 * Sends simulated keys and clicks to a small window run by WorkingWindowFrame, and checks where
 * the focus lands, which handler runs and what is shown when a handler throws. The fixture
 * registers its controls as tab stops and waits until the window is active, because keys go to
 * whichever widget has the focus. Messages are answered by ScriptedDialogs, so a test must queue
 * the answer before the key or click that brings one up.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>
#include <stdexcept>

#include "gui/support/scripted_dialogs.h"
#include "ui/common/pointer.h"
#include "ui/common/session.h"
#include "ui/common/working_window.h"

namespace kevo::ui::testing {
namespace {

QWidget* calculatorWindow = nullptr;  // where the stand-in calculator was opened
void StandInCalculator(Session&, QWidget* window) { calculatorWindow = window; }

// A small working window on the frame: two boxes made in the other order
// than their tab indexes, a hidden and a disabled one, a default button.
class WorkingWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // This global outlives each test, so a window left by an earlier one is cleared first.
    calculatorWindow = nullptr;
    session.dialogs = &dialogs;
    session.Busy = false;
    window = std::make_unique<QWidget>();
    frame = new WorkingWindowFrame(session, window.get(), StandInCalculator);
    // Qt's own tab order follows creation and would put Second before First, so a walk in index
    // order shows the frame's order at work.
    second = Box("Second", 2);
    first = Box("First", 1);
    // Hidden explicitly before the window is shown, the box stays hidden when its parent appears.
    Box("Hidden", 3)->hide();
    Box("Disabled", 4)->setEnabled(false);
    save = Button("&Save", 5);
    other = Button("&Other", 6);
    frame->SetDefaultButton(save);
    frame->OnClick(save, [this] { ++saves; });
    frame->OnClick(other, [this] { ++others; });
    window->show();
    window->activateWindow();
    // Without an active window focusWidget() can be null, and Key would have no widget to send to.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  }

  QLineEdit* Box(const char* name, int tabIndex) {
    auto* box = new QLineEdit(window.get());
    box->setObjectName(QLatin1String(name));
    box->move(10, 30 * tabIndex);
    frame->AddTabStop(tabIndex, box);
    return box;
  }
  QPushButton* Button(const char* caption, int tabIndex) {
    auto* button = new QPushButton(QLatin1String(caption), window.get());
    button->move(200, 30 * tabIndex);
    frame->AddTabStop(tabIndex, button);
    return button;
  }
  QWidget* Focus() const { return QApplication::focusWidget(); }
  void Key(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) { QTest::keyClick(Focus(), key, mods); }

  ScriptedDialogs dialogs;
  Session session;
  std::unique_ptr<QWidget> window;
  WorkingWindowFrame* frame = nullptr;
  QLineEdit* first = nullptr;
  QLineEdit* second = nullptr;
  QPushButton* save = nullptr;
  QPushButton* other = nullptr;
  int saves = 0;
  int others = 0;
};

TEST_F(WorkingWindowTest, TabPlusAndEscapeWalkTheWindowsOwnOrder) {
  first->setFocus();
  struct Step {
    Qt::Key key;
    Qt::KeyboardModifiers mods;
    QWidget* lands;
  } walk[] = {
      {Qt::Key_Tab, Qt::NoModifier, second},     {Qt::Key_Tab, Qt::NoModifier, save},  // past hidden, disabled
      {Qt::Key_Plus, Qt::NoModifier, other},     {Qt::Key_Tab, Qt::NoModifier, first},  // round again
      {Qt::Key_Escape, Qt::NoModifier, other},   {Qt::Key_Tab, Qt::ShiftModifier, save},
      {Qt::Key_Backtab, Qt::NoModifier, second},
  };
  // Each step starts from the focus the step before left, so the rows cannot be reordered on their
  // own.
  for (const Step& s : walk) {
    Key(s.key, s.mods);
    EXPECT_EQ(Focus(), s.lands) << Focus()->objectName().toStdString();
  }
  EXPECT_EQ(second->text(), "");  // the "+" went no further
  // Moved to another index, the box follows it.
  frame->SetTabIndex(first, 10);
  // The stops are now Second 2, Save 5, Other 6, First 10: two Tabs from Save reach First, and a
  // third wraps round to Second.
  save->setFocus();
  Key(Qt::Key_Tab);
  Key(Qt::Key_Tab);
  EXPECT_EQ(Focus(), first);
  Key(Qt::Key_Tab);
  EXPECT_EQ(Focus(), second);
}

TEST_F(WorkingWindowTest, EnterPressesTheFocusedButtonElseTheDefaultAndF10OpensTheCalculator) {
  first->setFocus();
  Key(Qt::Key_Return);
  EXPECT_EQ(saves, 1);
  other->setFocus();
  Key(Qt::Key_Enter, Qt::KeypadModifier);
  EXPECT_EQ(others, 1);
  EXPECT_EQ(saves, 1);
  // A disabled default button is not pressed: Enter in a box leaves saves at 1.
  save->setEnabled(false);
  first->setFocus();
  Key(Qt::Key_Return);
  EXPECT_EQ(saves, 1);

  Key(Qt::Key_F10);
  EXPECT_EQ(calculatorWindow, window.get());
  // Alt with a letter no button has types nothing.
  Key(Qt::Key_Q, Qt::AltModifier);
  EXPECT_EQ(first->text(), "");
}

TEST_F(WorkingWindowTest, WhatACommandThrowsIsShownAndTheWindowGoesOn) {
  auto* failing = Button("&Compute", 7);
  frame->OnClick(failing, [this] {
    // Both guards are undone as the exception unwinds the handler; the later checks of the pointer
    // and Busy depend on that.
    const Hourglass wait;
    const BusyGuard busy(session);
    throw std::overflow_error("amount out of the money range");
  });
  // A child added to a window already on screen stays hidden until it is shown itself, and the
  // click needs it visible.
  failing->show();
  dialogs.QueueContinue();
  QTest::mouseClick(failing, Qt::LeftButton);
  ASSERT_EQ(dialogs.messages().size(), 1u);
  EXPECT_EQ(dialogs.messages()[0].text, "The command was stopped: amount out of the money range.");
  EXPECT_FALSE(dialogs.messages()[0].yesNo);
  EXPECT_TRUE(dialogs.messages()[0].tall);
  // The pointer and Busy are what they were; the next command runs.
  EXPECT_FALSE(HourglassShown());
  EXPECT_FALSE(session.Busy);
  first->setFocus();
  Key(Qt::Key_Return);
  EXPECT_EQ(saves, 1);

  // Through Enter, and for anything thrown.
  frame->SetDefaultButton(failing);
  frame->OnClick(failing, [] { throw 42; });
  // OnClick adds a handler beside the earlier one, so a single Enter throws twice and needs two
  // answers. With the message from the click that makes three, the last one for the thrown 42.
  dialogs.QueueContinue();
  dialogs.QueueContinue();
  Key(Qt::Key_Return);
  ASSERT_EQ(dialogs.messages().size(), 3u);
  EXPECT_EQ(dialogs.messages()[2].text, "The command was stopped: an unexpected error.");
  // Run returns true for a command that throws nothing, and shows no message.
  EXPECT_TRUE(frame->Run([] {}));
  EXPECT_EQ(dialogs.messages().size(), 3u);
}

}  // namespace
}  // namespace kevo::ui::testing
