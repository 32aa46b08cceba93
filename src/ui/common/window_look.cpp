#include "ui/common/window_look.h"

#include <QPalette>
#include <QWidget>

namespace kevo::ui {

void SetBackground(QWidget* widget, const QColor& colour) {
  QPalette pal = widget->palette();
  pal.setColor(QPalette::Window, colour);
  widget->setPalette(pal);
  widget->setAutoFillBackground(true);
}

void SetProgramModality(QWidget* dialog) {
  dialog->setWindowModality(dialog->parentWidget() != nullptr ? Qt::WindowModal : Qt::ApplicationModal);
}

}  // namespace kevo::ui
