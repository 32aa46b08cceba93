#pragma once

#include <QLabel>

namespace kevo::ui {

// The main window's status line: one line of text, shortened in the middle
// with "..." when the window is too narrow for it (the whole text is the
// tooltip), so a long path never widens the window.
class StatusLine : public QLabel {
  Q_OBJECT

 public:
  explicit StatusLine(QWidget* parent = nullptr);

  void SetText(const QString& text);
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace kevo::ui
