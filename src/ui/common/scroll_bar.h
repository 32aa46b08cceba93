#pragma once

#include <QScrollBar>

namespace kevo::ui {

// A scroll bar that shows when it has the focus, with an outline in the
// highlight colour as focused buttons and boxes have: the arrow keys then
// move it.
class ScrollBar : public QScrollBar {
 public:
  using QScrollBar::QScrollBar;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace kevo::ui
