#pragma once

#include <QString>
#include <functional>

#include "calc/calculator.h"
#include "ui/dialogs/captioned_dialog.h"

class QLabel;

namespace kevo::ui {

// The calculator window: a caption bar and the display strip, no buttons.
// Every typed key goes to the calculator; Escape closes it, and result()
// is the display at that moment.
class CalcFrm : public CaptionedDialog {
  Q_OBJECT

 public:
  static constexpr int kWidth = 2295;  // twips: the display strip below the caption
  static constexpr int kHeight = 375;
  static constexpr int kHelpContext = 2222;

  // beep sounds a refused key.
  explicit CalcFrm(std::function<void()> beep, QWidget* parent = nullptr);

  const QString& result() const { return result_; }
  const Calculator& calculator() const { return calc_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool focusNextPrevChild(bool next) override;

 private:
  void Show();
  void Close();

  std::function<void()> beep_;
  Calculator calc_;
  QLabel* lblDisplay_;
  QLabel* lblFunc_;
  QString result_;
};

}  // namespace kevo::ui
