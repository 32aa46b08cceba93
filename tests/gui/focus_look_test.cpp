#include <gtest/gtest.h>

#include <QCheckBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <cmath>

#include "gui/support/screenshot.h"

namespace kevo::ui {
namespace {

// Relative luminance and contrast ratio as the web's accessibility rules
// define them; a focus indicator counts as plainly visible where its pixels
// change by at least 3:1 against the same pixels without the focus.
double Luminance(QRgb c) {
  auto channel = [](int v) {
    const double s = v / 255.0;
    return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
}

double Contrast(QRgb a, QRgb b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// How many pixels of two pictures of one control differ by 3:1 or more.
int StrongChanges(const QImage& a, const QImage& b) {
  EXPECT_EQ(a.size(), b.size());
  int n = 0;
  for (int y = 0; y < std::min(a.height(), b.height()); ++y)
    for (int x = 0; x < std::min(a.width(), b.width()); ++x)
      if (Contrast(a.pixel(x, y), b.pixel(x, y)) >= 3.0) ++n;
  return n;
}

// At least a one-pixel line all round the control must change.
int Perimeter(const QWidget* w) { return 2 * (w->width() + w->height()); }

QImage Picture(QWidget* w) { return w->grab().toImage().convertToFormat(QImage::Format_RGB32); }

// A row of controls as a data-entry window has them, on the light gray of
// those windows; the focus moves by Tab as the user moves it.
class FocusLook : public ::testing::Test {
 protected:
  void SetUp() override {
    window_.setObjectName(QStringLiteral("FocusWindow"));
    QPalette pal = window_.palette();
    pal.setColor(QPalette::Window, QColor(192, 192, 192));
    window_.setPalette(pal);
    window_.setAutoFillBackground(true);
    first_ = new QLineEdit(&window_);
    first_->setGeometry(8, 8, 100, 21);
    save_ = new QPushButton(QStringLiteral("OK"), &window_);
    save_->setGeometry(8, 40, 72, 25);
    save_->setDefault(true);
    other_ = new QPushButton(QStringLiteral("OK"), &window_);
    other_->setGeometry(88, 40, 72, 25);
    check_ = new QCheckBox(QStringLiteral("Salaried"), &window_);
    check_->setGeometry(8, 72, 100, 17);
    bar_ = new QScrollBar(Qt::Vertical, &window_);
    bar_->setGeometry(180, 8, 17, 120);
    bar_->setRange(0, 6);
    bar_->setFocusPolicy(Qt::StrongFocus);
    window_.resize(220, 140);
    window_.show();
    window_.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
    first_->setFocus();
    for (QWidget* w : {static_cast<QWidget*>(save_), static_cast<QWidget*>(other_),
                       static_cast<QWidget*>(check_), static_cast<QWidget*>(bar_)})
      unfocused_.push_back(Picture(w));
  }

  // Tab from the line edit until w has the focus; its picture then.
  QImage Focused(QWidget* w) {
    for (int i = 0; i < 6 && !w->hasFocus(); ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_TRUE(w->hasFocus());
    return Picture(w);
  }

  QWidget window_;
  QLineEdit* first_ = nullptr;
  QPushButton* save_ = nullptr;   // the default button
  QPushButton* other_ = nullptr;  // same size and caption, not default
  QCheckBox* check_ = nullptr;
  QScrollBar* bar_ = nullptr;
  std::vector<QImage> unfocused_;  // save, other, check, bar
};

TEST_F(FocusLook, FocusIsPlainOnButtonsCheckBoxesAndScrollBars) {
  const QImage other = Focused(other_);
  EXPECT_GE(StrongChanges(unfocused_[1], other), Perimeter(other_)) << "focused button";
  const QImage check = Focused(check_);
  EXPECT_GE(StrongChanges(unfocused_[2], check), Perimeter(check_)) << "focused check box";
  testing::SaveScreenshot(&window_, QStringLiteral("focus_check_box"));
  const QImage bar = Focused(bar_);
  EXPECT_GE(StrongChanges(unfocused_[3], bar), Perimeter(bar_)) << "focused scroll bar";
  testing::SaveScreenshot(&window_, QStringLiteral("focus_scroll_bar"));
}

TEST_F(FocusLook, TheDefaultButtonsFrameIsNotTheFocusFrame) {
  // Unfocused, the default button stands out from a plain one...
  EXPECT_GE(StrongChanges(unfocused_[0], unfocused_[1]), Perimeter(save_)) << "default button";
  // ...and differs from a plain button that has the focus.
  const QImage focusedOther = Focused(other_);
  EXPECT_GE(StrongChanges(unfocused_[0], focusedOther), Perimeter(save_)) << "default against focus";
  testing::SaveScreenshot(&window_, QStringLiteral("focus_button_and_default"));
  // Focus on the default button itself shows both.
  const QImage both = Focused(save_);
  EXPECT_GE(StrongChanges(unfocused_[0], both), Perimeter(save_)) << "focus on the default button";
}

}  // namespace
}  // namespace kevo::ui
