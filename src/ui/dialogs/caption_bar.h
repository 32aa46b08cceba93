#pragma once

#include <QFont>
#include <QPoint>
#include <QWidget>

namespace kevo::ui {

// A window's own title bar, for a window that takes none from the window
// manager: the window's title, centred, in the active or inactive colours,
// and no button or window menu at all (some window managers put a close
// button on every window they frame, whatever the window asks). Dragging it
// moves the window. It repaints when the title changes or the window is
// activated.
class CaptionBar : public QWidget {
 public:
  explicit CaptionBar(QWidget* parent);

  // Its height in pixels, and the font of the title.
  static int BarHeight();
  static QFont TitleFont();

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  bool dragging_ = false;
  QPoint grabOffset_;
};

}  // namespace kevo::ui
