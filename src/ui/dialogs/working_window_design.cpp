#include "ui/dialogs/working_window_design.h"

#include <QWidget>

#include "ui/common/help_context.h"
#include "ui/common/twips.h"
#include "ui/common/window_look.h"
#include "ui/dialogs/design_font.h"

namespace kevo::ui {

void DesignWorkingWindow(QWidget* window, const char* name, const QString& caption, int helpContext, int left,
                         int width, int height) {
  window->setObjectName(QLatin1String(name));
  window->setWindowTitle(caption);
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->setFont(DesignFont(QStringLiteral("MS Sans Serif"), 8.25, false));
  SetBackground(window, LightGray());
  SetHelpContext(window, helpContext);
  SetChildGeometry(window, left, 0, width, height);
}

}  // namespace kevo::ui
