#include "ui/common/help_context.h"

#include <QVariant>
#include <QWidget>

namespace kevo::ui {

namespace {
constexpr char kProperty[] = "helpContext";
}

void SetHelpContext(QObject* item, int context) { item->setProperty(kProperty, context); }

int HelpContextOf(const QObject* item) { return item ? item->property(kProperty).toInt() : 0; }

int HelpContextAround(const QWidget* widget) {
  for (const QWidget* w = widget; w != nullptr; w = w->parentWidget())
    if (int context = HelpContextOf(w); context != 0) return context;
  return 0;
}

}  // namespace kevo::ui
