#include "ui/app/file_commands.h"

#include <QAction>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <memory>
#include <utility>

#include "data/data_path.h"
#include "platform/locations.h"
#include "platform/mounts.h"
#include "ui/app/client_switch.h"
#include "ui/app/open_frm.h"
#include "ui/common/pointer.h"
#include "ui/common/session.h"
#include "ui/common/working_window.h"
#include "ui/datapath/change_d.h"

namespace kevo::ui {

namespace {

// The user's home as a place to look in; none when it cannot be told.
std::string HomeOrNothing() {
  try {
    return HomeDirectory();
  } catch (const std::exception&) {
    return {};
  }
}

}  // namespace

void ChangeDataPathCommand(OpenFrm& main, Session& session) {
  auto* dialog = new ChangeD(session, DataPathDrives(ReadMounts(), HomeOrNothing()), [&main, &session](const std::string& dir) {
    {
      const BusyGuard busy(session);
      if (SaveBeforeSwitch(session)) LoadClientAt(session, main, dir);
      LetEventsRun();
    }
    main.activateWindow();
    main.setFocus();
  });
  // The item stays disabled while the dialog is open, however it closes.
  QPointer<QAction> item = main.MenuItem(QStringLiteral("ChangePath"));
  item->setEnabled(false);
  QObject::connect(dialog, &QObject::destroyed, &main, [item] {
    if (item) item->setEnabled(true);
  });
  main.ShowChild(dialog);
}

void AttachFileCommands(OpenFrm& main, Session& session) {
  // Each runs once the menu that chose it has closed: its questions and
  // long steps let events run, which must not happen inside the menu's own
  // handling of the key or click. What the core throws is shown.
  auto attach = [&main, &session](const char* item, std::function<void()> command) {
    main.SetCommand(QString::fromLatin1(item), [&main, &session, command = std::move(command)] {
      QTimer::singleShot(0, &main, [&session, command] { RunCommand(session, command); });
    });
  };
  attach("NewYear", [&main, &session] { StartNewYearCommand(main, session); });
  attach("Previous", [&main, &session] { PreviousYearCommand(main, session); });
  attach("NewClient", [&main, &session] { AddNewClientCommand(main, session); });
  attach("ChangePath", [&main, &session] { ChangeDataPathCommand(main, session); });
  auto lastTarget = std::make_shared<std::string>();
  attach("Backup", [&main, &session, lastTarget] { BackupDataCommand(main, session, *lastTarget); });
  attach("Restore", [&main, &session, lastTarget] { RestoreDataCommand(main, session, *lastTarget); });
}

}  // namespace kevo::ui
