#include "ui/dialogs/show_calculator.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QScreen>
#include <algorithm>

#include "calc/calc_number.h"
#include "ui/common/pointer.h"
#include "ui/common/twips.h"
#include "ui/dialogs/calc_frm.h"

namespace kevo::ui {

namespace {

constexpr int kCornerGap = 60;  // twips between the calculator and the main window's corner

// The top left corner that keeps a window of that place wholly on the
// screen, moving it as little as it must.
QPoint OnScreen(const QRect& place, const QRect& screen) {
  const int x = std::clamp(place.x(), screen.left(), std::max(screen.left(), screen.right() + 1 - place.width()));
  const int y = std::clamp(place.y(), screen.top(), std::max(screen.top(), screen.bottom() + 1 - place.height()));
  return {x, y};
}

QLineEdit* TargetOf(QWidget* focused) {
  if (focused == nullptr || focused->property(kCalcTargetProperty).toString().isEmpty()) return nullptr;
  return qobject_cast<QLineEdit*>(focused);
}

}  // namespace

void ShowCalculator(Session& session, QWidget* window) {
  QWidget* focused = window->focusWidget();
  QPointer<QLineEdit> target = TargetOf(focused);
  QWidget* mainWindow = window->window();

  CalcFrm calc([&session] { Beep(session); }, mainWindow);
  const QSize size = calc.size();
  const QRect screen = (target != nullptr ? target->screen() : mainWindow->screen())->availableGeometry();
  QPalette saved;
  QPoint place;
  if (target != nullptr) {
    target->setSelection(0, std::min(99, static_cast<int>(target->text().size())));
    saved = target->palette();
    QPalette cyan = saved;
    const Rgb c = ColorRgb(CalcColor::kLightCyan);
    cyan.setColor(QPalette::Base, QColor(c.r, c.g, c.b));
    target->setPalette(cyan);
    // Centred under the field; above it when there is no room below.
    const QPoint below = target->mapToGlobal(QPoint(0, target->height()));
    place = QPoint(below.x() - (size.width() - target->width()) / 2, below.y());
    if (place.y() + size.height() > screen.bottom() + 1)
      place.setY(target->mapToGlobal(QPoint(0, 0)).y() - size.height());
  } else {
    const QRect main = mainWindow->frameGeometry();
    place = QPoint(main.x() + main.width() - size.width() - Px(kCornerGap),
                   main.y() + main.height() - size.height() - Px(kCornerGap));
  }
  calc.move(OnScreen(QRect(place, size), screen));
  calc.exec();
  if (target != nullptr) {
    target->setPalette(saved);
    // Closed without an entry, or on an overflow: the field keeps its text.
    if (calc.calculator().HasResult())
      target->setText(QString::fromStdString(ResultText(calc.result().toStdString())));
  }
}

}  // namespace kevo::ui
