#include "ui/common/print_settings.h"

#include <QSettings>

#include "platform/qt/settings_file.h"

namespace kevo::ui {

QString SettingsPath(const DataFiles& files) { return QString::fromStdString(files.Path(kSettingsFileName)); }

PrintAlignment StoredAlignment(const DataFiles& files) {
  const std::string path = files.Path(kSettingsFileName);
  return {AlignmentValue(SettingText(path, kAlignmentLeftKey)), AlignmentValue(SettingText(path, kAlignmentTopKey))};
}

bool StoreAlignment(const DataFiles& files, const PrintAlignment& alignment, QString* error) {
  QSettings settings(SettingsPath(files), QSettings::IniFormat);
  // Written beside the old file and renamed over it, or not at all.
  settings.setAtomicSyncRequired(true);
  settings.setValue(kAlignmentLeftKey, alignment.Left);
  settings.setValue(kAlignmentTopKey, alignment.Top);
  settings.sync();
  if (settings.status() == QSettings::NoError) return true;
  if (error != nullptr) *error = QStringLiteral("The check alignment could not be saved in %1.").arg(SettingsPath(files));
  return false;
}

}  // namespace kevo::ui
