#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "gui/support/modal.h"
#include "gui/support/screenshot.h"
#include "platform/qt/help_window.h"
#include "ui/common/help_context.h"
#include "ui/common/session.h"
#include "ui/common/working_window.h"
#include "ui/dialogs/calc_frm.h"
#include "ui/dialogs/show_calculator.h"

namespace kevo::ui {
namespace {

// A working window with one calculator target (the pay rate) and one
// plain field (the name), opened with F10 through the real key path.
class CalculatorWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    session_ = std::make_unique<Session>();
    session_->beep = [this] { ++beeps_; };
    window_ = std::make_unique<QWidget>();
    payRate_ = new QLineEdit(window_.get());
    payRate_->setObjectName(QStringLiteral("PayRateTxt"));
    payRate_->setProperty(kCalcTargetProperty, QStringLiteral("1"));
    payRate_->setGeometry(30, 40, 90, 21);
    name_ = new QLineEdit(QStringLiteral("Smith"), window_.get());
    name_->setObjectName(QStringLiteral("NameTxt"));
    name_->setGeometry(30, 80, 90, 21);
    window_->show();
    // The outer frame at (100, 100), 400 x 300.
    const QSize frame = window_->frameGeometry().size() - window_->size();
    window_->resize(400 - frame.width(), 300 - frame.height());
    window_->move(100, 100);
    new WorkingWindowFrame(*session_, window_.get(), ShowCalculator);
  }

  // F10 on field, then drive runs on the open calculator.
  void Calculate(QLineEdit* field, std::function<void(CalcFrm*)> drive) {
    field->setFocus();
    bool reached = false;
    testing::WhenModal([&](QWidget* dialog) {
      auto* calc = qobject_cast<CalcFrm*>(dialog);
      ASSERT_NE(calc, nullptr);
      reached = true;
      drive(calc);
      if (calc->isVisible()) {
        ADD_FAILURE() << "the calculator is still open";
        calc->hide();
      }
    });
    QTest::keyClick(field, Qt::Key_F10);
    EXPECT_TRUE(reached);
  }

  static void Type(CalcFrm* calc, const char* keys) {
    for (const char* k = keys; *k != '\0'; ++k) {
      switch (*k) {
        case '\b': QTest::keyClick(calc, Qt::Key_Backspace); break;
        case '\r': QTest::keyClick(calc, Qt::Key_Return); break;
        case '\x1b': QTest::keyClick(calc, Qt::Key_Escape); break;
        default: QTest::keyClick(calc, *k); break;
      }
    }
  }
  static QLabel* Display(CalcFrm* calc) { return calc->findChild<QLabel*>(QStringLiteral("LblDisplay")); }
  static QLabel* Func(CalcFrm* calc) { return calc->findChild<QLabel*>(QStringLiteral("LblFunc")); }
  static QColor TextColor(QLabel* label) { return label->palette().color(QPalette::WindowText); }
  // A click as the window system delivers it, so that a window held by a
  // modal dialog does not get it.
  static void SystemClick(QWidget* w) {
    QWidget* top = w->window();
    QTest::mouseClick(top->windowHandle(), Qt::LeftButton, {}, w->mapTo(top, w->rect().center()));
  }

  std::unique_ptr<Session> session_;
  std::unique_ptr<QWidget> window_;
  QLineEdit* payRate_ = nullptr;
  QLineEdit* name_ = nullptr;
  int beeps_ = 0;
};

TEST_F(CalculatorWindow, ResultGoesIntoTheTargetField) {
  Calculate(payRate_, [&](CalcFrm* calc) {
    EXPECT_EQ(payRate_->palette().color(QPalette::Base), QColor(0, 255, 255));  // light cyan while open
    Type(calc, "10x3=");
    EXPECT_EQ(Display(calc)->text(), QStringLiteral("30."));
    Type(calc, "\x1b");
  });
  EXPECT_EQ(payRate_->text(), QStringLiteral("30.00"));
  EXPECT_NE(payRate_->palette().color(QPalette::Base), QColor(0, 255, 255));
  EXPECT_EQ(beeps_, 0);
}

TEST_F(CalculatorWindow, OpensClearedUnderTheTargetField) {
  payRate_->setText(QStringLiteral("7.25"));
  Calculate(payRate_, [&](CalcFrm* calc) {
    EXPECT_EQ(Display(calc)->text(), QStringLiteral("0."));
    EXPECT_EQ(Func(calc)->text(), QString());
    EXPECT_EQ(payRate_->selectedText(), QStringLiteral("7.25"));
    // Field's bottom left on the screen: client (100, 100) + (30, 40 + 21).
    const QPoint client = window_->mapToGlobal(QPoint(0, 0));
    // The display strip, 2295 x 375 twips -> 153 x 25, under a 19-pixel
    // caption in a 3-pixel border: 159 x 50 in all.
    EXPECT_EQ(calc->Client()->size(), QSize(153, 25));
    EXPECT_EQ(calc->size(), QSize(159, 50));
    // Centred: 30 - (159 - 90) / 2 = 30 - 34 = -4 across, 61 down.
    EXPECT_EQ(calc->pos(), client + QPoint(-4, 61));
    EXPECT_EQ(Display(calc)->geometry(), QRect(0, 0, 153, 25));
    EXPECT_EQ(Func(calc)->geometry(), QRect(8, 2, 17, 21));  // 120, 30, 255, 320
    EXPECT_EQ(calc->windowTitle(), QStringLiteral("Calculator    "));
    EXPECT_EQ(HelpContextOf(calc), 2222);
    EXPECT_TRUE(Display(calc)->alignment() & Qt::AlignRight);
    EXPECT_EQ(Display(calc)->palette().color(QPalette::Window), QColor(Qt::black));
    EXPECT_EQ(TextColor(Display(calc)), QColor(255, 255, 255));
    Type(calc, "\x1b");
  });
  EXPECT_EQ(payRate_->text(), QStringLiteral("7.25"));  // nothing typed: the rate stays
}

// F10 then Escape must not wipe a pay rate: the field takes the display
// only after a key that changed it, and never an overflow.
TEST_F(CalculatorWindow, EscapeWithoutAnEntryLeavesTheField) {
  struct Case {
    const char* keys;  // typed before the closing Escape
    const char* field;
  };
  const Case cases[] = {
      {"", "7.25"},
      {"C", "7.25"},
      {"q", "7.25"},          // a refused key (it beeps)
      {"7/0=", "7.25"},       // Escape on "Overflow"
      {"12+3=7/0=", "7.25"},
      {"5", "5.00"},
      {"10x3=", "30.00"},
      {"7/0=4", "4.00"},      // a new entry after the overflow
      {"12\b", "0.00"},      // typed and then discarded: a zero on purpose
  };
  for (const Case& c : cases) {
    payRate_->setText(QStringLiteral("7.25"));
    Calculate(payRate_, [&](CalcFrm* calc) {
      Type(calc, c.keys);
      Type(calc, "\x1b");
    });
    EXPECT_EQ(payRate_->text(), QString::fromLatin1(c.field)) << c.keys;
  }
}

TEST_F(CalculatorWindow, PlainFieldGetsNothingAndTheCalculatorSitsInTheCorner) {
  Calculate(name_, [&](CalcFrm* calc) {
    // Frame (100, 100, 400, 300): 100 + 400 - 159 - 4 = 337 across, 100 + 300 - 50 - 4 = 346 down.
    EXPECT_EQ(calc->pos(), QPoint(337, 346));
    EXPECT_EQ(name_->palette().color(QPalette::Base), payRate_->palette().color(QPalette::Base));
    Type(calc, "5\x1b");
  });
  EXPECT_EQ(name_->text(), QStringLiteral("Smith"));
}

TEST_F(CalculatorWindow, CaptionAndDisplayReadWhole) {
  Calculate(payRate_, [&](CalcFrm* calc) {
    // The window's own caption: the title and no window buttons.
    EXPECT_TRUE(calc->windowFlags() & Qt::FramelessWindowHint);
    const QFontMetrics caption(CaptionedDialog::CaptionFont());
    EXPECT_LE(caption.horizontalAdvance(QStringLiteral("Calculator")) + 2 * 6, calc->Caption()->width());
    EXPECT_EQ(calc->Caption()->height(), 19);  // 285 twips
    // The widest numbers and the overflow text, right of the operator sign.
    for (const char* keys : {"-12345678.9", "C99999999.99", "C-88888888.88", "C7/0="}) {
      Type(calc, keys);
      QLabel* display = Display(calc);
      const int room = display->width() - Func(calc)->geometry().right() - 1;
      EXPECT_LE(display->fontMetrics().horizontalAdvance(display->text()), room) << keys;
    }
    Type(calc, "\x1b");
  });
}

TEST_F(CalculatorWindow, KeptOnTheScreen) {
  // The window in the screen's bottom right corner: no room below the field
  // for the calculator, nor room to centre it.
  const QRect screen = window_->screen()->availableGeometry();
  payRate_->setGeometry(window_->width() - 40, window_->height() - 22, 40, 21);
  const QSize frame = window_->frameGeometry().size() - window_->size();
  window_->move(screen.right() + 1 - window_->width() - frame.width(),
                screen.bottom() + 1 - window_->height() - frame.height());
  Calculate(payRate_, [&](CalcFrm* calc) {
    EXPECT_TRUE(screen.contains(calc->frameGeometry())) << calc->frameGeometry().x() << ","
                                                        << calc->frameGeometry().y();
    // Above the field, not over it.
    EXPECT_LE(calc->frameGeometry().bottom(), payRate_->mapToGlobal(QPoint(0, 0)).y());
    Type(calc, "\x1b");
  });
}

TEST_F(CalculatorWindow, ColoursFollowTheKeys) {
  Calculate(payRate_, [&](CalcFrm* calc) {
    Type(calc, "12+");
    EXPECT_EQ(Func(calc)->text(), QStringLiteral("+"));
    EXPECT_EQ(TextColor(Func(calc)), QColor(255, 255, 0));      // yellow
    EXPECT_EQ(TextColor(Display(calc)), QColor(255, 255, 0));
    Type(calc, "3");
    EXPECT_EQ(TextColor(Display(calc)), QColor(255, 255, 255));
    Type(calc, "\r");
    EXPECT_EQ(Display(calc)->text(), QStringLiteral("15."));
    EXPECT_EQ(Func(calc)->text(), QStringLiteral("="));
    EXPECT_EQ(TextColor(Func(calc)), QColor(0, 255, 0));        // light green
    EXPECT_EQ(TextColor(Display(calc)), QColor(0, 255, 0));
    testing::SaveScreenshot(calc, QStringLiteral("calculator"));
    Type(calc, "/");
    EXPECT_EQ(Func(calc)->text(), QString::fromUtf8("\u00f7"));
    Type(calc, "0=");
    EXPECT_EQ(Display(calc)->text(), QStringLiteral("Overflow     "));
    EXPECT_EQ(TextColor(Display(calc)), QColor(255, 0, 0));     // light red
    EXPECT_EQ(TextColor(Func(calc)), QColor(255, 0, 0));
    testing::SaveScreenshot(calc, QStringLiteral("calculator_overflow"));
    Type(calc, "\x1b");
  });
  EXPECT_EQ(beeps_, 1);
  EXPECT_EQ(payRate_->text(), QString());  // Escape on an overflow hands nothing on
}

TEST_F(CalculatorWindow, RefusedKeysBeep) {
  Calculate(payRate_, [&](CalcFrm* calc) {
    Type(calc, "5.251");
    EXPECT_EQ(Display(calc)->text(), QStringLiteral("5.25"));
    EXPECT_EQ(beeps_, 1);
    Type(calc, "q");
    EXPECT_EQ(beeps_, 2);
    QTest::keyClick(calc, Qt::Key_Left);  // types nothing: no beep
    // F10 inside the calculator opens no second one.
    bool nested = false;
    QTimer::singleShot(0, [&nested, calc] {
      QWidget* modal = QApplication::activeModalWidget();
      if (modal != nullptr && modal != calc) {
        nested = true;
        modal->hide();
      }
    });
    QTest::keyClick(calc, Qt::Key_F10);
    QCoreApplication::processEvents();
    EXPECT_FALSE(nested);
    EXPECT_EQ(beeps_, 2);
    // Backspace leaves an entry of 0, so the minus subtracts: 0 - 2.5.
    Type(calc, "\b-2.5=\x1b");
  });
  EXPECT_EQ(payRate_->text(), QStringLiteral("-2.50"));
}

TEST_F(CalculatorWindow, HelpShownWhileItIsOpenCanBeUsed) {
  // The calculator holds its own window; the help window beside it takes
  // clicks, as a separate help program would.
  QtHelp help;
  Calculate(payRate_, [&](CalcFrm* calc) {
    help.ShowTopic(KEVO_HELP_SOURCE, CalcFrm::kHelpContext);
    ASSERT_EQ(help.Window()->ShownTopic(), 2222);
    auto* contents = help.Window()->findChild<QPushButton*>(QStringLiteral("CmdContents"));
    ASSERT_NE(contents, nullptr);
    SystemClick(contents);
    EXPECT_EQ(help.Window()->ShownTopic(), 0);
    EXPECT_TRUE(help.Window()->ShownText().contains(QStringLiteral("Contents")));
    // The working window behind the calculator still waits for it.
    auto* blocked = new QPushButton(window_.get());
    int clicks = 0;
    QObject::connect(blocked, &QPushButton::clicked, [&clicks] { ++clicks; });
    blocked->setGeometry(200, 200, 60, 24);
    blocked->show();
    SystemClick(blocked);
    EXPECT_EQ(clicks, 0);
    // Back to the calculator (keys go to the active window: Escape in the
    // help window would close help).
    calc->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(calc));
    Type(calc, "\x1b");
  });
}

TEST_F(CalculatorWindow, F10ElsewhereIsLeftAlone) {
  QWidget other;
  auto* field = new QLineEdit(&other);
  other.show();
  field->setFocus();
  bool opened = false;
  QTimer::singleShot(0, [&opened] {
    if (QWidget* modal = QApplication::activeModalWidget()) {
      opened = true;
      modal->hide();
    }
  });
  QTest::keyClick(field, Qt::Key_F10);
  QCoreApplication::processEvents();
  EXPECT_FALSE(opened);
}

}  // namespace
}  // namespace kevo::ui
