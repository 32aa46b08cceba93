/*
 * Turns a design font name and a point size into a QFont: a small table gives the family and style
 * hint, and the size goes through twips to pixels.
 */
#include "ui/dialogs/design_font.h"

#include <algorithm>
#include <cmath>

#include "ui/common/twips.h"

namespace kevo::ui {

namespace {

struct FontMapping {
  const char* design;
  const char* family;
  QFont::StyleHint hint;
};

constexpr FontMapping kFonts[] = {
    {"MS Sans Serif", "Liberation Sans", QFont::SansSerif},
    {"System", "Liberation Sans", QFont::SansSerif},
    {"Arial", "Liberation Sans", QFont::SansSerif},
    {"MS Serif", "Liberation Serif", QFont::Serif},
    {"Times New Roman", "Liberation Serif", QFont::Serif},
    {"Courier New", "Liberation Mono", QFont::Monospace},
};

}  // namespace

// 8.25 points become 165 twips before Px; the result is held at 1 or more because setPixelSize
// takes no zero or negative size.
QFont DesignFont(const QString& family, double points, bool bold) {
  QFont font;
  font.setFamily(family);
  for (const FontMapping& m : kFonts) {
    // Case is ignored; a name that matches no row keeps its own family and gets no hint.
    if (family.compare(QLatin1String(m.design), Qt::CaseInsensitive) == 0) {
      font.setFamily(QString::fromLatin1(m.family));
      font.setStyleHint(m.hint);
      break;
    }
  }
  // One point is 20 twips: the font scales with the screen as the layout does.
  font.setPixelSize(std::max(1, Px(static_cast<int>(std::lround(points * 20.0)))));
  font.setBold(bold);
  return font;
}

}  // namespace kevo::ui
