#pragma once

#include <functional>
#include <string>

#include "platform/printer.h"

namespace kevo {

enum class PdfOutcome { kWritten, kStopped, kNothingPrinted, kNotWritten };

// Save as PDF: `print` runs onto pages measured on the program's PDF output
// (a QtPrinter to a PDF file: its paper, margins and fonts, which the file
// embeds) and gives false when the run stopped. When it ran to its end and
// printed pages, they go into the one file at `path` (bytes as the system
// names files), written beside it and renamed when whole; otherwise no file
// is written. Without a running Qt application (kevo-cli) one is made for
// the run on the "offscreen" platform, unless QT_QPA_PLATFORM names
// another, so no display is needed.
PdfOutcome PrintToPdfFile(const std::string& path, const std::function<bool(Printer& pages)>& print);

// PrintToPdfFile as the module kevo-cli loads (dlopen) for its PDF output
// exports it, under this name.
using PrintToPdfFileEntry = PdfOutcome (*)(const std::string& path, const std::function<bool(Printer& pages)>& print);
constexpr const char* kPrintToPdfFileEntry = "kevo_print_to_pdf_file";
// And SettingText (settings_file.h), so that kevo-cli reads the program's
// settings (the check alignment) as the window does.
using SettingTextEntry = std::string (*)(const std::string& iniPath, const std::string& key);
constexpr const char* kSettingTextEntry = "kevo_setting_text";

}  // namespace kevo
