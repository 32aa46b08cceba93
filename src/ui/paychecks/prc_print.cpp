#include "reports/check_layout.h"
#include "ui/common/pointer.h"
#include "ui/common/session.h"
#include "ui/paychecks/prc_frm.h"

// Save & Print's printing step: one check through the check layout the
// report window prints with, its stub in this window's money format.

namespace kevo::ui {

bool PRC::PrintCheckOf(const PaycheckEntry::PrintableCheck& printable) {
  // A check whose employee is not on file has no payee to print.
  if (printable.employee == 0 || session_.printer == nullptr) return false;
  const CheckToPrint check{session_.data.EmployeeTable(printable.employee), printable.check, printable.yearToDate,
                           session_.CheckMemo, StubMoney::kPaycheckWindow};
  Hourglass busy;
  return PrintSingleCheck(*session_.printer, session_.printerOffsets, session_.data.Config, check);
}

}  // namespace kevo::ui
