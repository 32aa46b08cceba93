#include "ui/common/text_box.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QValidator>
#include <algorithm>

namespace kevo::ui {

namespace {

// Holds pasted and dropped text to the filter: a change that brings in
// another character, or a second point, is refused whole.
class FilterValidator : public QValidator {
 public:
  FilterValidator(const CharFilter& filter, QObject* parent) : QValidator(parent), filter_(filter) {}
  State validate(QString& input, int&) const override { return Holds(filter_, input) ? Acceptable : Invalid; }

 private:
  CharFilter filter_;
};

// A key that types its text: no Ctrl, Alt or Meta held (those are editing
// shortcuts and access keys), a printable character.
bool Types(const QKeyEvent& key) {
  const Qt::KeyboardModifiers held = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
  return (key.modifiers() & held) == Qt::NoModifier && !key.text().isEmpty() && key.text().at(0).isPrint();
}

}  // namespace

void TextBox::SelectStart(int length) { setSelection(0, std::min(length, static_cast<int>(text().size()))); }

void TextBox::SetFilter(const CharFilter& filter) {
  filter_ = filter;
  setValidator(new FilterValidator(filter, this));
}

void TextBox::focusInEvent(QFocusEvent* event) {
  const int caret = cursorPosition();
  const bool hadSelection = hasSelectedText();
  QLineEdit::focusInEvent(event);
  if (selectOnEntry_ > 0)
    SelectStart(selectOnEntry_);
  else if (!hadSelection)
    setCursorPosition(caret);
}

void TextBox::keyPressEvent(QKeyEvent* event) {
  if (!filter_ || !Types(*event)) {
    QLineEdit::keyPressEvent(event);
    return;
  }
  const QChar c = event->text().at(0);
  event->accept();
  if (!Accepts(*filter_, c)) {
    emit refused(c);
    return;
  }
  // What the box would hold with the key typed over the selection.
  QString after = text();
  if (hasSelectedText())
    after.remove(selectionStart(), static_cast<int>(selectedText().size()));
  if (!Holds(*filter_, after + c)) return;  // a second point
  insert(QString(filter_->upperCase ? UpperChar(c) : c));
}

}  // namespace kevo::ui
