#pragma once

#include <QString>
#include <memory>

namespace kevo {
class InstanceGuards;
}

namespace kevo::ui {

class OpenFrm;
struct Session;

// The program's entry point. Either shows why the program cannot run and
// returns no window (another copy runs, the W-2 program runs, the data is in
// use), or returns the main window shown, the data loaded and the program
// idle. The session's dialogs, printer, help and clock must be set; the
// guards must live as long as the program runs (they hold its lock).
// commandLine is the program's argument text: the data directory, if any.
std::unique_ptr<OpenFrm> StartUp(Session& session, InstanceGuards& guards, const QString& executablePath,
                                 const QString& commandLine);

// The executable's file name without directory and extension, upper case
// ("kevo" gives KEVO).
QString ExecutableBaseName(const QString& executablePath);

}  // namespace kevo::ui
