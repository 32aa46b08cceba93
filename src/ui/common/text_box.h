#pragma once

#include <QLineEdit>
#include <optional>

#include "ui/common/char_filter.h"

namespace kevo::ui {

// Selected on entry "from 0, length 99": the whole text of any box.
inline constexpr int kSelectWhole = 99;

// A text box of a working window. Some select their text when they get the
// focus, so that typing replaces it; the others keep their caret, also when
// Tab brings the focus (where a plain line edit would select all). A box
// with a character filter takes only the filter's characters, typed or
// pasted; a refused typed character is dropped and reported by refused().
class TextBox : public QLineEdit {
  Q_OBJECT

 public:
  using QLineEdit::QLineEdit;

  // Characters selected from the start on entry; 0 selects nothing.
  void SetSelectOnEntry(int length) { selectOnEntry_ = length; }
  void SelectStart(int length);
  void SetFilter(const CharFilter& filter);

 signals:
  // A typed character the filter does not take (it was dropped).
  void refused(QChar c);

 protected:
  void focusInEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  int selectOnEntry_ = 0;
  std::optional<CharFilter> filter_;
};

}  // namespace kevo::ui
