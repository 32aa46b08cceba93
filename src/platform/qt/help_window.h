#pragma once

#include <QWidget>
#include <memory>

#include "platform/help.h"

class QLineEdit;
class QListWidget;
class QTextBrowser;
class QLabel;

namespace kevo {

// The help window: the topics of the help file, one at a time, with the
// contents and a keyword search. Problems with the file or a topic are
// shown in the window itself.
class HelpWindow : public QWidget {
  Q_OBJECT

 public:
  HelpWindow();

  void ShowContents(const QString& helpFile);
  void ShowTopic(const QString& helpFile, int context);
  void ShowSearch(const QString& helpFile, const QString& keyword);

  // The text the topic pane shows now, for whoever needs to read it back.
  QString ShownText() const;
  int ShownTopic() const { return shownTopic_; }

 private:
  bool Reload(const QString& helpFile);
  void ShowNotice(const QString& notice);
  void Present(const HelpTopic& topic);
  void FilterKeywords(const QString& prefix);
  void KeywordChosen();
  void LinkClicked(const QUrl& url);
  void Raise();

  QString file_;
  HelpFile help_;
  QString loadError_;
  int shownTopic_ = 0;
  QLineEdit* searchTxt_ = nullptr;
  QListWidget* keywordList_ = nullptr;
  QWidget* searchPane_ = nullptr;
  QTextBrowser* view_ = nullptr;
};

// The help engine of the window program: one help window, made on the first
// request and raised by each later one.
class QtHelp : public Help {
 public:
  QtHelp();
  ~QtHelp() override;
  void ShowContents(const std::string& helpFile) override;
  void ShowTopic(const std::string& helpFile, int context) override;
  void Search(const std::string& helpFile, const std::string& keyword) override;

  HelpWindow* Window();

 private:
  std::unique_ptr<HelpWindow> window_;
};

}  // namespace kevo
