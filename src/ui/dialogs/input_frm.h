#pragma once

#include <QString>

#include "ui/dialogs/captioned_dialog.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace kevo::ui {

// The program's one-line prompt: a text with one field, OK and Cancel. One
// instance serves one display; the typed text is in tag() after OK, the
// empty text after Cancel. The field stands just below the prompt: a short
// prompt makes a lower dialog (no empty room above the field), the longest
// one the full height.
class InputFrm : public CaptionedDialog {
  Q_OBJECT

 public:
  static constexpr int kWidth = 3960;  // twips, of the client area
  static constexpr int kHeight = 2745;  // with a prompt that fills its label

  explicit InputFrm(QWidget* parent = nullptr);

  // The prompt, the field's starting text (all of it selected, so typing
  // replaces it) and the longest answer; 0 or less leaves the length free.
  void Prepare(const QString& prompt, const QString& defaultText, int maxLen);

  QLineEdit* InputTxt() const { return inputTxt_; }
  QLabel* InputLbl() const { return inputLbl_; }
  const QString& tag() const { return tag_; }

  // Escape presses Cancel.
  void reject() override;

 private:
  void Answer(const QString& tag);
  void Place(int labelHeight);

  QLabel* inputLbl_;
  QLineEdit* inputTxt_;
  QPushButton* cmdOk_;
  QPushButton* cmdCancel_;
  QLabel* image1_;
  QString tag_;
};

}  // namespace kevo::ui
