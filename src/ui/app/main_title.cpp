#include "ui/app/main_title.h"

namespace kevo::ui {

QString MainTitle(std::string_view name) {
  std::size_t b = name.find_first_not_of(' ');
  std::size_t e = name.find_last_not_of(' ');
  std::string_view t = b == std::string_view::npos ? std::string_view() : name.substr(b, e - b + 1);
  QString title = kProgramTitle;
  // A text compares greater than " " exactly when its first byte does.
  if (!t.empty() && static_cast<unsigned char>(t.front()) > ' ')
    title += " [" + QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size())) + "]";
  return title;
}

}  // namespace kevo::ui
