#include "ui/common/print_settings.h"

#include <QSettings>

namespace kevo::ui {

namespace {
constexpr const char* kFileName = "kevo.ini";
constexpr const char* kLeftKey = "CheckAlignment/Left";
constexpr const char* kTopKey = "CheckAlignment/Top";
}  // namespace

QString SettingsPath(const DataFiles& files) { return QString::fromStdString(files.Path(kFileName)); }

PrintAlignment StoredAlignment(const DataFiles& files) {
  const QSettings settings(SettingsPath(files), QSettings::IniFormat);
  return {AlignmentValue(settings.value(kLeftKey).toString().toStdString()),
          AlignmentValue(settings.value(kTopKey).toString().toStdString())};
}

bool StoreAlignment(const DataFiles& files, const PrintAlignment& alignment, QString* error) {
  QSettings settings(SettingsPath(files), QSettings::IniFormat);
  // Written beside the old file and renamed over it, or not at all.
  settings.setAtomicSyncRequired(true);
  settings.setValue(kLeftKey, alignment.Left);
  settings.setValue(kTopKey, alignment.Top);
  settings.sync();
  if (settings.status() == QSettings::NoError) return true;
  if (error != nullptr) *error = QStringLiteral("The check alignment could not be saved in %1.").arg(SettingsPath(files));
  return false;
}

}  // namespace kevo::ui
