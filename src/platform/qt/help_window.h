#pragma once

#include <QString>
#include <QWidget>
#include <memory>
#include <vector>

#include "platform/help.h"

class QLineEdit;
class QListWidget;
class QPushButton;
class QStatusBar;
class QTextBrowser;

namespace kevo {

// The help window: the topics of the help file, one page at a time (the
// contents, a topic, the topics a search found), with Back and Forward
// through the pages seen (also Alt+Left, Alt+Right and Backspace) and a
// search for words anywhere in the titles, keywords and texts. Escape
// closes it. Problems with the file or a topic are shown in the window.
class HelpWindow : public QWidget {
  Q_OBJECT

 public:
  HelpWindow();

  void ShowContents(const QString& helpFile);
  void ShowTopic(const QString& helpFile, int context);
  void ShowSearch(const QString& helpFile, const QString& words);

  void Back();
  void Forward();

  // What the window shows now, for whoever needs to read it back.
  QString ShownText() const;
  int ShownTopic() const { return shownTopic_; }
  QString StatusText() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // A page of the window's history.
  struct Page {
    enum class Kind { kContents, kTopic, kFound } kind = Kind::kContents;
    int context = 0;  // kTopic
    QString words;    // kFound
    static Page Contents() { return {}; }
    static Page Topic(int context) { return {Kind::kTopic, context, QString()}; }
    static Page Found(const QString& words) { return {Kind::kFound, 0, words}; }
  };

  bool Reload(const QString& helpFile);
  void Go(const Page& page);       // shows the page and adds it to the history
  void Present(const Page& page);  // shows it only
  void PresentContents();
  void PresentTopic(int context);
  void PresentFound(const QString& words);
  void ShowNotice(const QString& notice);
  void ListFound(const QString& words);
  void FoundChosen();
  void LinkClicked(const QUrl& url);
  void UpdateButtons();
  void SetStatus(const QString& text);
  void Raise();

  QString file_;
  HelpFile help_;
  int shownTopic_ = 0;
  std::vector<Page> history_;
  std::size_t current_ = 0;  // index into history_ when it is not empty
  QPushButton* back_ = nullptr;
  QPushButton* forward_ = nullptr;
  QLineEdit* searchTxt_ = nullptr;
  QListWidget* foundList_ = nullptr;
  QWidget* searchPane_ = nullptr;
  QTextBrowser* view_ = nullptr;
  QStatusBar* status_ = nullptr;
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
