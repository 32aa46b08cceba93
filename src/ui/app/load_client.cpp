#include "ui/app/load_client.h"

#include "data/payroll_data.h"
#include "platform/printer.h"
#include "ui/app/open_frm.h"
#include "ui/common/pointer.h"
#include "ui/common/session.h"
#include "ui/common/dialog_service.h"

namespace kevo::ui {

bool LoadClientData(Session& session, OpenFrm& main) {
  LoadOptions options;
  options.printerFonts = [&session] {
    return session.printer ? session.printer->FontNames() : std::vector<std::string>{};
  };
  Status loaded = LoadData(session.data, options);
  if (loaded.ok()) {
    main.SetMainTitle(session.data.Config.EmployerName1.Utf8());
    return true;
  }
  const NormalPointer normal;
  Beep(session);
  // A file the data layer refuses (unreadable, over capacity) says so in
  // its own words; a held paycheck file is the usual case.
  session.dialogs->ShowMessage(loaded.code() == StatusCode::kInUse ? QStringLiteral("Data already in use.")
                                                                  : QString::fromStdString(loaded.message()),
                               false, loaded.code() != StatusCode::kInUse);
  return false;
}

}  // namespace kevo::ui
