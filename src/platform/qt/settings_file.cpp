/*
 * Reads one INI value through a QSettings object that lives for the call, converting text as
 * UTF-8.
 */
#include "platform/qt/settings_file.h"

#include <QSettings>
#include <QString>

namespace kevo {

std::string SettingText(const std::string& iniPath, const std::string& key) {
  const QSettings settings(QString::fromStdString(iniPath), QSettings::IniFormat);
  return settings.value(QString::fromStdString(key)).toString().toStdString();
}

}  // namespace kevo
