#pragma once

#include <QPixmap>

namespace kevo::ui {

// The program's 32 x 32 picture in the message and input dialogs: a green
// ledger page with a dollar sign, in the colours of the 16-colour palette.
QPixmap DialogIcon();

}  // namespace kevo::ui
