#pragma once

#include <QPixmap>

namespace kevo::ui {

// The program's picture in the message and input dialogs: a green ledger
// page with a dollar sign, in the colours of the 16-colour palette, drawn
// on a 32 x 32 grid and scaled to size pixels (sharp on a screen of
// devicePixelRatio physical pixels to the pixel).
QPixmap DialogIcon(int size, qreal devicePixelRatio);

}  // namespace kevo::ui
