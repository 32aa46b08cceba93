#pragma once

#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QTest>
#include <map>
#include <memory>
#include <string>

#include "data/payroll_data.h"
#include "gui/app_fixture.h"
#include "support/data_builders.h"
#include "gui/support/main_window.h"
#include "ui/app/open_frm.h"

namespace kevo::ui::testing {

// The main window with its commands attached, on a client directory the
// test fills before Start().
class FileCommandsTest : public AppTest {
 protected:
  void TearDown() override {
    if (main) main->EndWithoutSaving();
    main.reset();
  }
  // The program's main window with all its commands, on the loaded client.
  void Start() {
    ASSERT_TRUE(LoadData(session.data).ok());
    ShowMainWindow(session, main);
  }
  // Chooses a File menu item by its access key, as the user does.
  void File(Qt::Key accessKey) {
    Activate();
    QTest::keyClick(main.get(), Qt::Key_F, Qt::AltModifier);
    QMenu* file = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_EQ(file, main->Menu("File"));
    QTest::keyClick(file, accessKey);
    QApplication::processEvents();  // the command runs once the menu has closed
  }
  // The offscreen platform leaves a closed menu the active window when
  // events ran while its command did; a desktop gives the activation back.
  void Activate() { QApplication::setActiveWindow(main.get()); }
  std::string Path(const char* name) const { return DataPath(name).toStdString(); }
  template <class Record>
  void Write(const char* name, const std::vector<Record>& records) {
    test::WriteRecords(Path(name), records);
  }
  QByteArray Bytes(const char* name) const {
    QFile f(DataPath(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  bool Exists(const char* name) const { return QFile::exists(DataPath(name)); }

  std::unique_ptr<OpenFrm> main;
};

}  // namespace kevo::ui::testing
