#pragma once

#include <QPointer>
#include <QWidget>

class QAction;
class QLabel;

namespace kevo::ui {

class Logo;
class OpenFrm;

// The year of the tax tables the withholding computation holds.
inline constexpr int TaxTableYear = 1995;

// The splash window: shown at start-up and as the version window. Each time
// it becomes the active child it warns when the computer's calendar is
// already in the year after the tax tables.
class OpenScreen : public QWidget {
  Q_OBJECT

 public:
  explicit OpenScreen(OpenFrm& main);

  static QString WarningText(const QString& shortDate);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void Activated();

  OpenFrm& main_;
  QPointer<QAction> version_;
  Logo* logo_ = nullptr;
  QLabel* label1_ = nullptr;
  QLabel* label2_ = nullptr;
};

}  // namespace kevo::ui
