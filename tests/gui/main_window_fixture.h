#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "gui/app_fixture.h"
#include "support/data_builders.h"
#include "ui/app/open_frm.h"
#include "ui/app/working_windows.h"

namespace kevo::ui::testing {

// The main window with every working window attached, on a client
// directory the test fills first.
class MainWindowTest : public AppTest {
 protected:
  ~MainWindowTest() override {
    main_.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  std::string File(const char* name) const { return DataPath(name).toStdString(); }
  void WriteConfig(const ConfigRecord& config) { test::WriteRecords(File("KEVO.CFG"), std::vector{config}); }

  // Loads the directory and shows the main window, active, with no working
  // window open yet.
  void StartMain() {
    ASSERT_TRUE(LoadData(session.data).ok());
    session.Busy = false;
    main_ = std::make_unique<OpenFrm>(session);
    AttachWorkingWindows(*main_, session);
    main_->show();
    main_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main_.get()));
  }

  std::unique_ptr<OpenFrm> main_;
};

}  // namespace kevo::ui::testing
