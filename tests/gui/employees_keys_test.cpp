#include <QClipboard>
#include <QGuiApplication>

#include "gui/employees_fixture.h"

// The employee window's boxes under real keys: capitals, Alt and Ctrl,
// paste and decimal points.

namespace kevo::ui::testing {
namespace {

TEST_F(EmployeesTest, TheSortingCodeTakesWindows1252Capitals) {
  WriteEmployees({Person("Al Adams", "ADAMS", 111111111)});
  Open();
  // Letters become their capitals; "{" and "ß" have none and stay.
  Fill(4, QString::fromUtf8("ab{\xC3\xBF\xC3\x9F\xC3\xA9"));  // ab{ÿßé
  EXPECT_EQ(Text(4)->text(), QString::fromUtf8("AB{\xC5\xB8\xC3\x9F\xC3\x89"));  // AB{ŸßÉ
  Key(Qt::Key_Return);
  EXPECT_EQ(Row(1).SortCode.Str(), "AB{\x9F\xDF\xC9");
}

TEST_F(EmployeesTest, AltOrCtrlWithALetterTypesNothing) {
  WriteEmployees({Person("Al Adams", "ADAMS", 111111111)});
  Open();
  for (int n : {1, 5, 8}) {
    const QString before = Text(n)->text();
    Text(n)->setFocus();
    Text(n)->setCursorPosition(1);
    // No button of the window and no menu has these letters.
    Key(Qt::Key_X, Qt::AltModifier);
    Key(Qt::Key_Q, Qt::AltModifier);
    Key(Qt::Key_Q, Qt::ControlModifier);
    Key(Qt::Key_Q, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(Text(n)->text(), before) << n;
  }
  EXPECT_TRUE(dialogs.messages().empty());
}

TEST_F(EmployeesTest, EditingShortcutsWorkInTheFilteredBoxesAndPasteKeepsToTheirCharacters) {
  WriteEmployees({Person("Al Adams", "ADAMS", 111111111)});
  Open();
  QClipboard* clipboard = QGuiApplication::clipboard();

  Fill(5, "");
  clipboard->setText("123-45-6789");
  Key(Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(Text(5)->text(), "123-45-6789");
  Key(Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(Text(5)->selectedText(), "123-45-6789");
  clipboard->setText("987654321");
  Key(Qt::Key_Insert, Qt::ShiftModifier);
  EXPECT_EQ(Text(5)->text(), "987654321");

  // Text with characters the box does not take is refused whole.
  clipboard->setText("12 Main St");
  Key(Qt::Key_A, Qt::ControlModifier);
  Key(Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(Text(5)->text(), "987654321");
  Fill(8, "7.5");
  clipboard->setText("1.25");
  Key(Qt::Key_V, Qt::ControlModifier);  // a second point
  EXPECT_EQ(Text(8)->text(), "7.5");
  clipboard->setText("25");
  Key(Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(Text(8)->text(), "7.525");
  EXPECT_TRUE(dialogs.messages().empty());
}

TEST_F(EmployeesTest, NumberBoxesRefuseASecondPoint) {
  WriteEmployees({Person("Al Adams", "ADAMS", 111111111)});
  Open();
  Fill(8, "1.2.3");
  EXPECT_EQ(Text(8)->text(), "1.23");
  Fill(10, "-.5.");
  EXPECT_EQ(Text(10)->text(), "-.5");
  // Typed over a selection that holds the point, a point is the only one.
  Fill(8, ".75");
  EXPECT_EQ(Text(8)->text(), ".75");
  Key(Qt::Key_Return);
  EXPECT_FLOAT_EQ(Row(1).PayRate, 0.75f);
  EXPECT_FLOAT_EQ(Row(1).ExtraFedWh, -0.5f);
  EXPECT_TRUE(dialogs.messages().empty());
}

}  // namespace
}  // namespace kevo::ui::testing
