#pragma once

#include <gtest/gtest.h>

#include <QWidget>
#include <memory>

#include "ui/common/session.h"
#include "ui/dialogs/qt_dialog_service.h"

namespace kevo::ui::testing {

// Sizes a top-level window so that its outer frame is 640 x 480 (the main
// window's 9600 x 7200 twips), at the screen's corner.
inline void PlaceAsMainWindow(QWidget& window) {
  window.show();
  window.resize(640 - (window.frameGeometry().width() - window.width()),
                480 - (window.frameGeometry().height() - window.height()));
  window.move(0, 0);
}

// The real dialog service over a stand-in main window, with an idle session.
class DialogFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    session_ = std::make_unique<Session>();
    session_->Busy = false;
    PlaceAsMainWindow(main_);
    service_ = std::make_unique<QtDialogService>(*session_, &main_);
  }

  QWidget main_;
  std::unique_ptr<Session> session_;
  std::unique_ptr<QtDialogService> service_;
};

}  // namespace kevo::ui::testing
