#pragma once

#include <QComboBox>
#include <functional>

namespace kevo::ui {

// The printer font list: a drop-down list that fills itself the first time
// it is dropped down, however that is asked for (mouse, Alt+Down, F4).
class FontBox : public QComboBox {
  Q_OBJECT

 public:
  using QComboBox::QComboBox;

  // Runs before the list shows; it may change the entries.
  void SetBeforeDropDown(std::function<void()> fill) { beforeDropDown_ = std::move(fill); }

  void showPopup() override {
    if (beforeDropDown_) beforeDropDown_();
    QComboBox::showPopup();
  }

 private:
  std::function<void()> beforeDropDown_;
};

}  // namespace kevo::ui
