#pragma once

#include <QObject>

class QWidget;

namespace kevo::ui {

// The help topic of a window, control or menu item (0: none). The help key
// shows the topic of the focused control, else of the nearest window around
// it that has one.
void SetHelpContext(QObject* item, int context);
int HelpContextOf(const QObject* item);
int HelpContextAround(const QWidget* widget);

}  // namespace kevo::ui
