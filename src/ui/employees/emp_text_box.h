#pragma once

#include <QLineEdit>
#include <algorithm>

namespace kevo::ui {

// A text box of the employee window. Some select their text when they get
// the focus, so that typing replaces it; the others keep their caret, also
// when Tab brings the focus (where a plain line edit would select all).
class EmpTextBox : public QLineEdit {
  Q_OBJECT

 public:
  using QLineEdit::QLineEdit;

  // Characters selected from the start on entry; 0 selects nothing.
  void SetSelectOnEntry(int length) { selectOnEntry_ = length; }
  void SelectStart(int length) { setSelection(0, std::min(length, static_cast<int>(text().size()))); }

 protected:
  void focusInEvent(QFocusEvent* event) override {
    const int caret = cursorPosition();
    const bool hadSelection = hasSelectedText();
    QLineEdit::focusInEvent(event);
    if (selectOnEntry_ > 0)
      SelectStart(selectOnEntry_);
    else if (!hadSelection)
      setCursorPosition(caret);
  }

 private:
  int selectOnEntry_ = 0;
};

}  // namespace kevo::ui
