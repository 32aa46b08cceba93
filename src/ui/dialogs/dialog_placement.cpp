/*
 * Works out a dialog's top-left corner in twips and returns it in pixels, using the main window's
 * width but not its position.
 */
#include "ui/dialogs/dialog_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <cmath>

#include "ui/common/twips.h"

namespace kevo::ui {

QPoint DialogPosition(const QWidget* mainWindow, int dialogWidth, int dialogHeight) {
  const QScreen* screen = mainWindow != nullptr ? mainWindow->screen() : QGuiApplication::primaryScreen();
  const QRect area = screen->geometry();
  const int mainWidth = TwipsOf(mainWindow != nullptr ? mainWindow->frameGeometry().width() : area.width());
  const int screenHeight = TwipsOf(area.height());
  const int left = (mainWidth - dialogWidth) / 2;
  // A 9000-twip screen and a 1200-twip dialog give 3900 to the centre, and so a top of 2925.
  const double top = ((screenHeight - dialogHeight) / 2) * 0.75;
  // The screen's own corner is added so that the dialog lands on that screen when several are
  // joined.
  return area.topLeft() + QPoint(Px(left), Px(static_cast<int>(std::lround(top))));
}

}  // namespace kevo::ui
