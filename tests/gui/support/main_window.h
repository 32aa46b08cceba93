#pragma once

#include <gtest/gtest.h>

#include <QTest>
#include <memory>

#include "ui/app/open_frm.h"
#include "ui/app/working_windows.h"

namespace kevo::ui::testing {

// The main window of a loaded, idle session with every working window
// behind its menu command, shown and active.
inline void ShowMainWindow(Session& session, std::unique_ptr<OpenFrm>& main) {
  session.Busy = false;
  main = std::make_unique<OpenFrm>(session);
  AttachWorkingWindows(*main, session);
  main->show();
  main->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
}

}  // namespace kevo::ui::testing
