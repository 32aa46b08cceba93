#include "ui/common/caption_line.h"

#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

namespace kevo::ui {

int LineEditTextTop(const QLineEdit& box) {
  // The frame option a line edit paints itself with.
  QStyleOptionFrame panel;
  panel.initFrom(&box);
  panel.rect = box.contentsRect();
  panel.lineWidth = box.hasFrame() ? box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &panel, &box) : 0;
  panel.midLineWidth = 0;
  panel.state |= QStyle::State_Sunken;
  panel.features = QStyleOptionFrame::None;
  const QRect contents =
      box.style()->subElementRect(QStyle::SE_LineEditContents, &panel, &box).marginsRemoved(box.textMargins());
  // Centred as the box centres its line, rounding the same way.
  return contents.y() + (contents.height() - box.fontMetrics().height() + 1) / 2;
}

void PlaceCaptionOnLineOf(QLabel& label, const QLineEdit& box) {
  label.setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label.setContentsMargins(0, 0, 0, 0);
  label.setMargin(0);
  const QPoint line = box.mapToGlobal(QPoint(0, LineEditTextTop(box)));
  label.move(label.x(), label.parentWidget()->mapFromGlobal(line).y());
}

}  // namespace kevo::ui
