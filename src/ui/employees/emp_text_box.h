#pragma once

#include <QLineEdit>
#include <algorithm>

namespace kevo::ui {

// A text box of the employee window. Some select their text when they get
// the focus, so that typing replaces it.
class EmpTextBox : public QLineEdit {
  Q_OBJECT

 public:
  using QLineEdit::QLineEdit;

  // Characters selected from the start on entry; 0 selects nothing.
  void SetSelectOnEntry(int length) { selectOnEntry_ = length; }
  void SelectStart(int length) { setSelection(0, std::min(length, static_cast<int>(text().size()))); }

 protected:
  void focusInEvent(QFocusEvent* event) override {
    QLineEdit::focusInEvent(event);
    if (selectOnEntry_ > 0) SelectStart(selectOnEntry_);
  }

 private:
  int selectOnEntry_ = 0;
};

}  // namespace kevo::ui
