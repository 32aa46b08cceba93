#pragma once

#include <QString>

namespace kevo::ui {

// Every message box and one-line prompt of the program goes through this
// service, so tests can put scripted answers in its place and see what was
// asked.
class DialogService {
 public:
  virtual ~DialogService() = default;
  // True only for Yes; with yesNo false there is a single Continue button.
  virtual bool ShowMessage(const QString& text, bool yesNo, bool tall = false) = 0;
  // The answer trimmed and upper-cased; empty on Cancel.
  virtual QString InputText(const QString& prompt, const QString& defaultText, int maxLen) = 0;
};

}  // namespace kevo::ui
