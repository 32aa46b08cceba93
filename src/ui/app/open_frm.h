#pragma once

#include <QMainWindow>
#include <QMap>
#include <QPointer>
#include <functional>
#include <string>

#include "ui/common/session.h"

class QAction;
class QMdiArea;
class QMdiSubWindow;
class QMenu;

class QStyle;

namespace kevo::ui {

class StatusLine;

// The main window: the menu bar and the area in which every working window
// opens as a child, one at a time.
class OpenFrm : public QMainWindow {
  Q_OBJECT

 public:
  explicit OpenFrm(Session& session, QWidget* parent = nullptr);
  ~OpenFrm() override;

  Session& session() { return session_; }
  QMdiArea* Area() const { return area_; }
  // A menu item by its name (File, Save, Employees, Version ...).
  QAction* MenuItem(const QString& name) const;
  QMenu* Menu(const QString& name) const;

  void SetMainTitle(const std::string& utf8Name);
  // The status line at the bottom: what a command has to report (where
  // printed output went). Without a report it names the data directory.
  void ShowStatus(const QString& text);
  QString StatusText() const;
  // False when the open child stayed (its changes not settled): window is
  // then discarded.
  bool ShowChild(QWidget* window);
  // Asks the open child to close, as the user closing it would. The steps
  // around it hold the hourglass (a Hourglass guard) where they need it.
  // False when the child stays open (its changes not settled).
  [[nodiscard]] bool CloseOpenChild();

  // The four window commands and the file commands get their windows from
  // the parts that build them; a command without one stays disabled.
  void SetWindowCommand(const QString& item, std::function<QWidget*()> makeWindow);
  void SetCommand(const QString& item, std::function<void()> run);

  // Ends the program at once, saving nothing (a start-up check failed).
  void EndWithoutSaving();

 signals:
  void ended();                        // the program is to end
  void childActivated(QWidget* child); // a child window became the active one

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildMenu();
  void OpenWorkingWindow(const QString& item);
  void FileMenuOpened();
  void SaveData();
  void ShowVersion();
  void HelpRequest(const QString& item);
  void HelpKey(QObject* target);
  void SubWindowActivated(QMdiSubWindow* sub);

  Session& session_;
  QMdiArea* area_ = nullptr;
  QStyle* childFrameStyle_ = nullptr;  // thin borders for the working windows
  StatusLine* status_ = nullptr;
  std::string shownDir_;  // the data directory the status line last named
  QMap<QString, QAction*> items_;
  QMap<QString, QMenu*> menus_;
  QMap<QString, std::function<QWidget*()>> windowCommands_;
  QMap<QString, std::function<void()>> commands_;
  QPointer<QMdiSubWindow> lastActive_;
  bool ending_ = false;
};

}  // namespace kevo::ui
