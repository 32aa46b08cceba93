#pragma once

#include <QWidget>
#include <functional>
#include <string>
#include <vector>

class QComboBox;
class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace kevo::ui {

struct Session;

// Change Data Path: the places that stand for drives, the directory tree of
// the chosen one, whether the highlighted directory holds data files, and
// OK, Cancel, Help. OK hands the highlighted directory to `choose` (which
// saves, switches and loads) and closes the dialog.
class ChangeD : public QWidget {
  Q_OBJECT

 public:
  using Choose = std::function<void(const std::string& dir)>;
  ChangeD(Session& session, std::vector<std::string> drives, Choose choose, QWidget* parent = nullptr);

  // The directory the list highlights.
  std::string Highlighted() const;
  // Highlights dir in the list (the drive follows), as a click would.
  void Highlight(const std::string& dir);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The tree of drive, opened down to `open`, and its line.
  void ShowDrive(const std::string& drive, const std::string& open);
  void ListDrive(const std::string& drive, const std::string& open);
  void DriveChanged(int index);
  void DirectoryHighlighted();
  void Expand(QTreeWidgetItem* item);
  QTreeWidgetItem* AddDirectory(QTreeWidgetItem* parent, const std::string& path, const std::string& name);
  void CmdOkClick();

  Session& session_;
  std::vector<std::string> drives_;
  Choose choose_;
  std::string shownDrive_;
  QLabel* dirLbl_;
  QTreeWidget* dirList_;
  QComboBox* driveList_;
  QLabel* msgLbl_;
  QPushButton* cmdOk_;
  QPushButton* cmdCancel_;
  QPushButton* cmdHelp_;
};

}  // namespace kevo::ui
