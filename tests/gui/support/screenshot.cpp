/*
 * Renders a widget to a PNG, but only in runs whose environment names a directory for it.
 */
#include "gui/support/screenshot.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QPixmap>
#include <QWidget>

namespace kevo::ui::testing {

void SaveScreenshot(QWidget* widget, const QString& name) {
  const QString dir = qEnvironmentVariable("KEVO_SCREENSHOT_DIR");
  if (dir.isEmpty()) return;
  QDir().mkpath(dir);
  const QString path = QDir(dir).filePath(name + QStringLiteral(".png"));
  // A failed save marks the test failed without stopping it.
  EXPECT_TRUE(widget->grab().save(path)) << "could not save " << path.toStdString();
}

}  // namespace kevo::ui::testing
