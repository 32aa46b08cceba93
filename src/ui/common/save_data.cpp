#include "ui/common/save_data.h"

#include <QString>

#include "data/payroll_data.h"
#include "ui/common/pointer.h"
#include "ui/common/session.h"
#include "ui/common/dialog_service.h"

namespace kevo::ui {

bool SaveAndReopen(Session& session) {
  SetHourglass(true);
  const Status saved = SaveEmployees(session.data);
  const Status reopened = OpenPaycheckFile(session.data);
  SetHourglass(false);
  if (!saved.ok()) session.dialogs->ShowMessage(QString::fromStdString(saved.message()), false, true);
  if (!reopened.ok()) {
    session.dialogs->ShowMessage(reopened.code() == StatusCode::kInUse ? QStringLiteral("Data already in use.")
                                                                      : QString::fromStdString(reopened.message()),
                                 false, true);
  }
  return saved.ok() && reopened.ok();
}

}  // namespace kevo::ui
