#pragma once

#include "ui/app/open_frm.h"
#include "ui/common/session.h"

namespace kevo::ui {

// Puts every working window that exists behind its menu command; the items
// of windows still to come stay disabled.
void AttachWorkingWindows(OpenFrm& main, Session& session);

}  // namespace kevo::ui
