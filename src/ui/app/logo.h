#pragma once

#include <QIcon>
#include <QRect>
#include <QWidget>

class QPainter;

namespace kevo::ui {

// The program's logo, drawn in code: a ledger page with a pay check in
// front of it and the initial C. It scales to any rectangle.
void DrawLogo(QPainter& painter, const QRectF& area);
QIcon ProgramIcon();

// The logo as a picture control, stretched to its size.
class Logo : public QWidget {
 public:
  explicit Logo(QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace kevo::ui
