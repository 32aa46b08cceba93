#pragma once

#include <QDialog>
#include <QFont>
#include <QPoint>

namespace kevo::ui {

// A modal dialog that draws its own caption bar (CaptionBar) and border
// instead of taking the window manager's title bar, so that it has no
// minimize, maximize or close button and no window menu, whatever window
// manager runs.
//
// Controls go into Client(), placed in twips from its corner as the
// dialog's layout gives them; SetClientSize fixes the client's size and the
// window grows around it by the caption and the border.
class CaptionedDialog : public QDialog {
  Q_OBJECT

 public:
  explicit CaptionedDialog(QWidget* parent = nullptr);

  QWidget* Client() const { return client_; }
  QWidget* Caption() const { return caption_; }
  void SetClientSize(int widthPx, int heightPx);

  // The caption's height and the border's width, in pixels, and the font
  // of the title.
  static int CaptionHeight();
  static int BorderWidth();
  static QFont CaptionFont();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QWidget* caption_;
  QWidget* client_;
};

}  // namespace kevo::ui
