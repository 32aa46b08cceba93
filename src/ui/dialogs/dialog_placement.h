#pragma once

#include <QPoint>

class QWidget;

namespace kevo::ui {

// Where the message and input dialogs stand on the screen: across, centred
// on the main window's width; down, three quarters of the way to the
// screen's centre. Sizes in twips. Without a main window (the start-up
// guards speak before it exists) the screen's width stands in for it.
QPoint DialogPosition(const QWidget* mainWindow, int dialogWidth, int dialogHeight);

}  // namespace kevo::ui
