#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <functional>
#include <memory>

#include "gui/support/dialog_fixture.h"
#include "gui/support/modal.h"
#include "gui/support/screenshot.h"
#include "ui/common/session.h"
#include "ui/dialogs/input_frm.h"
#include "ui/dialogs/qt_dialog_service.h"

namespace kevo::ui {
namespace {

using testing::WhenModal;

class InputDialog : public testing::DialogFixture {
 protected:

  QString Ask(const QString& defaultText, int maxLen, std::function<void(InputFrm*)> drive,
              const QString& prompt = QStringLiteral("Check number?")) {
    bool reached = false;
    WhenModal([&](QWidget* dialog) {
      auto* input = qobject_cast<InputFrm*>(dialog);
      ASSERT_NE(input, nullptr);
      reached = true;
      drive(input);
      if (input->isVisible()) {
        ADD_FAILURE() << "the prompt is still up";
        input->hide();
      }
    });
    QString answer = service_->InputText(prompt, defaultText, maxLen);
    EXPECT_TRUE(reached);
    return answer;
  }

  // Types into the field the way a user does: to the focused widget.
  static void Type(InputFrm* input, const QString& text) { QTest::keyClicks(testing::FocusOf(input), text); }
  static void Key(InputFrm* input, Qt::Key key) { QTest::keyClick(testing::FocusOf(input), key); }

};

TEST_F(InputDialog, Answers) {
  struct Case {
    const char* defaultText;
    int maxLen;
    const char* typed;  // then Enter
    const char* answer;
  };
  const Case cases[] = {
      {"", 10, "  abc  ", "ABC"},    // blanks around go, upper case
      {"old", 10, "new", "NEW"},     // the default is selected: typing replaces it
      {"1042", 5, "", "1042"},       // Enter keeps the default
      {"", 3, "abcdef", "ABC"},      // no more than maxLen can be typed
      {"", 0, "a longer answer than any limit would take", "A LONGER ANSWER THAN ANY LIMIT WOULD TAKE"},
      {"", 10, "   ", ""},           // an empty answer is the same as Cancel
      {"a:\\", 20, "", "A:\\"},
  };
  for (const Case& c : cases) {
    QString answer = Ask(QString::fromLatin1(c.defaultText), c.maxLen, [&](InputFrm* input) {
      Type(input, QString::fromLatin1(c.typed));
      Key(input, Qt::Key_Return);
    });
    EXPECT_EQ(answer, QString::fromLatin1(c.answer)) << c.typed;
  }
}

TEST_F(InputDialog, CancelGivesTheEmptyText) {
  EXPECT_EQ(Ask(QStringLiteral("1042"), 5, [](InputFrm* input) {
              Type(input, QStringLiteral("77"));
              Key(input, Qt::Key_Escape);
            }),
            QString());
  EXPECT_EQ(Ask(QStringLiteral("1042"), 5, [](InputFrm* input) {
              QTest::mouseClick(input->findChild<QPushButton*>(QStringLiteral("CmdCancel")), Qt::LeftButton);
            }),
            QString());
  EXPECT_EQ(Ask(QStringLiteral("ok"), 5, [](InputFrm* input) {
              QTest::mouseClick(input->findChild<QPushButton*>(QStringLiteral("CmdOk")), Qt::LeftButton);
            }),
            QStringLiteral("OK"));
}

TEST_F(InputDialog, LayoutFocusAndBusy) {
  const QString prompt = QStringLiteral("Back up to which drive\nor directory?");
  bool busyWhileUp = false;
  Ask(QStringLiteral("A:\\"), 40, [&](InputFrm* input) {
    busyWhileUp = session_->Busy;
    // A two-line prompt: the field rises as far as the buttons let the icon
    // beside it go, Cancel's bottom 1095 + 120 + 120 = 1335 twips -> 89; the
    // window is 1335 + 360 + 345 = 2040 twips high -> 136 (264 wide, 3960).
    EXPECT_EQ(input->Client()->size(), QSize(264, 136));
    EXPECT_EQ(input->windowTitle(), QStringLiteral("KEVO"));
    EXPECT_EQ(input->InputLbl()->geometry(), QRect(8, 16, 177, 66));    // 120, 240, 2655, 1335 - 105 - 240
    EXPECT_EQ(input->InputTxt()->geometry(), QRect(8, 89, 177, 24));    // 120, 1335, 2655, 360
    auto* ok = input->findChild<QPushButton*>(QStringLiteral("CmdOk"));
    auto* cancel = input->findChild<QPushButton*>(QStringLiteral("CmdCancel"));
    EXPECT_EQ(ok->geometry(), QRect(192, 16, 65, 25));                  // 2880, 240, 975, 375
    EXPECT_EQ(cancel->geometry(), QRect(192, 48, 65, 25));              // 2880, 720, 975, 375
    // 3120, 1335 - 120, 480, 480: beside the field, clear of Cancel.
    EXPECT_EQ(input->findChild<QLabel*>(QStringLiteral("Image1"))->geometry(), QRect(208, 81, 32, 32));
    EXPECT_EQ(ok->text(), QStringLiteral("&OK"));
    EXPECT_EQ(cancel->text(), QStringLiteral("&Cancel"));
    EXPECT_TRUE(ok->isDefault());
    EXPECT_EQ(input->palette().color(QPalette::Window), QColor(192, 192, 192));
    EXPECT_EQ(input->InputLbl()->text(), prompt);
    EXPECT_EQ(input->InputTxt()->maxLength(), 40);
    EXPECT_EQ(input->focusWidget(), input->InputTxt());
    EXPECT_EQ(input->InputTxt()->selectedText(), QStringLiteral("A:\\"));
    testing::SaveScreenshot(input, QStringLiteral("input"));
    Key(input, Qt::Key_Escape);
  }, prompt);
  EXPECT_TRUE(busyWhileUp);
  EXPECT_FALSE(session_->Busy);
}

// Find's three-line prompt has the field right below it, not below an
// empty area as high again; a prompt longer than the label makes the
// window taller instead of being cut off.
TEST_F(InputDialog, TheFieldStandsBelowItsPrompt) {
  const QString find = QStringLiteral("Enter all or part of the employee's name.\n\nFIND is not case-sensitive.");
  const QString longest = QStringLiteral("1\n2\n3\n4\n5\n6\n7\n8\n9\n10");
  for (const QString& prompt : {find, longest}) {
    Ask(QString(), 30, [&](InputFrm* input) {
      EXPECT_TRUE(input->windowFlags() & Qt::FramelessWindowHint);
      QLabel* label = input->InputLbl();
      const int textBottom = label->y() + label->heightForWidth(label->width());
      const int gap = input->InputTxt()->y() - textBottom;
      EXPECT_GE(gap, 0) << prompt.toStdString();
      EXPECT_LT(gap, 2 * label->fontMetrics().lineSpacing()) << prompt.toStdString();
      // The icon beside the field, clear of the buttons above it.
      const QRect icon = input->findChild<QLabel*>(QStringLiteral("Image1"))->geometry();
      EXPECT_TRUE(icon.intersects(QRect(0, input->InputTxt()->y(), input->width(), input->InputTxt()->height())));
      EXPECT_GT(icon.top(), input->findChild<QPushButton*>(QStringLiteral("CmdCancel"))->geometry().bottom());
      if (prompt == find) {
        EXPECT_LT(input->Client()->height(), 183);  // the full 2745 twips
        testing::SaveScreenshot(input, QStringLiteral("input_find"));
      } else {
        EXPECT_GT(input->Client()->height(), 183);
      }
      Key(input, Qt::Key_Escape);
    }, prompt);
  }
}

TEST_F(InputDialog, PlacedOverTheMainWindow) {
  const QRect screen = main_.screen()->geometry();
  ASSERT_EQ(screen.height(), 800) << "the placement below assumes the offscreen 800-pixel screen";
  ASSERT_EQ(main_.frameGeometry().width(), 640);
  Ask(QString(), 5, [&](InputFrm* input) {
    // The whole window: 264 + 2 x 3 = 270 pixels = 4050 twips wide, 136 + 19
    // caption + 2 x 3 = 161 pixels = 2415 twips high. Left (9600 - 4050) \ 2
    // = 2775 twips -> 185; top ((12000 - 2415) \ 2) * 0.75 = 3594 twips -> 240.
    ASSERT_EQ(input->size(), QSize(270, 161));
    EXPECT_EQ(input->pos(), screen.topLeft() + QPoint(185, 240));
    Key(input, Qt::Key_Escape);
  });
}

}  // namespace
}  // namespace kevo::ui
