#include <gtest/gtest.h>

#include <QApplication>

#include "ui/common/program_style.h"

// Window tests need one application object for the whole run, with the
// program's style; they run on the offscreen platform unless told otherwise.
int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
  QApplication app(argc, argv);
  kevo::ui::InstallProgramStyle();  // as the program does
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
