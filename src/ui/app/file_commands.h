#pragma once

#include <string>

namespace kevo::ui {

class OpenFrm;
struct Session;

// The File menu's commands that work on whole data files: Start a New Year,
// Previous Year, Backup Data, Restore Data, Add New Client and Change Data
// Path.
void AttachFileCommands(OpenFrm& main, Session& session);

void StartNewYearCommand(OpenFrm& main, Session& session);
void PreviousYearCommand(OpenFrm& main, Session& session);
// lastTarget: the target of this run's last backup, proposed when no
// removable medium is mounted; updated after each attempt.
void BackupDataCommand(OpenFrm& main, Session& session, std::string& lastTarget);
// lastTarget as for Backup Data: where a backup is looked for first; the
// directory chosen becomes it.
void RestoreDataCommand(OpenFrm& main, Session& session, std::string& lastTarget);
void AddNewClientCommand(OpenFrm& main, Session& session);
void ChangeDataPathCommand(OpenFrm& main, Session& session);

}  // namespace kevo::ui
