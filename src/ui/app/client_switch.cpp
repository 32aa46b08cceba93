#include "ui/app/client_switch.h"

#include <unistd.h>

#include <QString>

#include "data/payroll_data.h"
#include "ui/app/load_client.h"
#include "ui/app/open_frm.h"
#include "ui/common/dialog_service.h"
#include "ui/common/pointer.h"
#include "ui/common/save_data.h"
#include "ui/common/session.h"

namespace kevo::ui {

bool SaveBeforeSwitch(Session& session) {
  {
    const Hourglass wait;
    if (SaveEmployees(session.data).ok()) return true;
  }
  // Saved the way Save Data saves: once more, what failed is shown, and the
  // paycheck file is taken back for the client that stays open.
  return SaveAndReopen(session);
}

bool LoadClientAt(Session& session, OpenFrm& main, const std::string& dir) {
  const Hourglass wait;  // a failure is told with the normal pointer
  const std::string previous = session.data.files.dir;
  session.data.files.dir = dir;
  if (LoadClientData(session, main)) {
    // The data directory is the process's current directory too, as after
    // start-up; the data files themselves are named by their full paths, so
    // a directory that cannot be entered changes nothing for them.
    const int entered = ::chdir(dir.c_str());
    static_cast<void>(entered);
    return true;
  }
  session.data.files.dir = previous;
  if (LoadClientData(session, main)) return false;
  main.EndWithoutSaving();
  return false;
}

}  // namespace kevo::ui
