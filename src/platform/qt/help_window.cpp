#include "platform/qt/help_window.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace kevo {

namespace {

QString Q(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

QString TopicLink(int context, const QString& title) {
  return QString("<a href=\"topic:%1\">%2</a>").arg(context).arg(title.toHtmlEscaped());
}

}  // namespace

HelpWindow::HelpWindow() {
  setObjectName("HelpWindow");
  setWindowTitle("Corvane Help");
  resize(620, 520);

  auto* contents = new QPushButton("&Contents", this);
  contents->setObjectName("CmdContents");
  auto* search = new QPushButton("&Search", this);
  search->setObjectName("CmdSearch");
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(contents);
  buttons->addWidget(search);
  buttons->addStretch();

  searchPane_ = new QWidget(this);
  searchTxt_ = new QLineEdit(searchPane_);
  searchTxt_->setObjectName("SearchTxt");
  searchTxt_->setPlaceholderText("Type a word to look for");
  keywordList_ = new QListWidget(searchPane_);
  keywordList_->setObjectName("KeywordList");
  auto* searchLayout = new QVBoxLayout(searchPane_);
  searchLayout->setContentsMargins(0, 0, 0, 0);
  searchLayout->addWidget(new QLabel("Keywords:", searchPane_));
  searchLayout->addWidget(searchTxt_);
  searchLayout->addWidget(keywordList_);
  searchPane_->setFixedWidth(200);
  searchPane_->hide();

  view_ = new QTextBrowser(this);
  view_->setObjectName("TopicView");
  view_->setOpenLinks(false);

  auto* panes = new QHBoxLayout;
  panes->addWidget(searchPane_);
  panes->addWidget(view_, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(buttons);
  layout->addLayout(panes, 1);

  connect(contents, &QPushButton::clicked, this, [this] { ShowContents(file_); });
  connect(search, &QPushButton::clicked, this, [this] { ShowSearch(file_, searchTxt_->text()); });
  connect(searchTxt_, &QLineEdit::textChanged, this, &HelpWindow::FilterKeywords);
  connect(searchTxt_, &QLineEdit::returnPressed, this, &HelpWindow::KeywordChosen);
  connect(keywordList_, &QListWidget::itemActivated, this, &HelpWindow::KeywordChosen);
  connect(view_, &QTextBrowser::anchorClicked, this, &HelpWindow::LinkClicked);
}

bool HelpWindow::Reload(const QString& helpFile) {
  // Read on every request: the file is small, and a file put in place
  // while the program runs is found.
  file_ = helpFile;
  help_ = HelpFile();
  Status loaded = HelpFile::Load(helpFile.toStdString(), help_);
  loadError_ = loaded.ok() ? QString() : Q(loaded.message());
  if (!loaded.ok()) ShowNotice(loadError_ + "\n\nHelp is not available until the file is in place.");
  return loaded.ok();
}

void HelpWindow::ShowNotice(const QString& notice) {
  shownTopic_ = 0;
  QString html = "<h3>Help is not available</h3>";
  for (const QString& line : notice.split('\n')) html += "<p>" + line.toHtmlEscaped() + "</p>";
  view_->setHtml(html);
  Raise();
}

void HelpWindow::Present(const HelpTopic& topic) {
  shownTopic_ = topic.context;
  QString html = "<h2>" + Q(topic.title).toHtmlEscaped() + "</h2>";
  static const QRegularExpression reference("\\{(\\d+)\\}");
  for (const QString& paragraph : Q(topic.body).split("\n\n", Qt::SkipEmptyParts)) {
    QString text = paragraph.toHtmlEscaped();
    // "{1021}" names another topic: it becomes a link with that topic's title.
    QString linked;
    qsizetype last = 0;
    for (auto it = reference.globalMatch(text); it.hasNext();) {
      auto match = it.next();
      int context = match.captured(1).toInt();
      const HelpTopic* target = help_.Find(context);
      linked += text.mid(last, match.capturedStart() - last);
      linked += target ? TopicLink(context, Q(target->title)) : match.captured(0);
      last = match.capturedEnd();
    }
    linked += text.mid(last);
    linked.replace("\n", "<br>");
    html += "<p>" + linked + "</p>";
  }
  view_->setHtml(html);
  Raise();
}

void HelpWindow::ShowContents(const QString& helpFile) {
  searchPane_->hide();
  if (!Reload(helpFile)) return;
  shownTopic_ = 0;
  QString html = "<h2>Corvane Help: Contents</h2><ul>";
  for (const HelpTopic& topic : help_.Topics()) html += "<li>" + TopicLink(topic.context, Q(topic.title)) + "</li>";
  html += "</ul>";
  view_->setHtml(html);
  Raise();
}

void HelpWindow::ShowTopic(const QString& helpFile, int context) {
  searchPane_->hide();
  if (!Reload(helpFile)) return;
  if (const HelpTopic* topic = help_.Find(context)) {
    Present(*topic);
    return;
  }
  ShowNotice(QString("The help file %1 has no topic number %2.").arg(helpFile).arg(context));
}

void HelpWindow::ShowSearch(const QString& helpFile, const QString& keyword) {
  if (!Reload(helpFile)) return;
  searchPane_->show();
  searchTxt_->setText(keyword);
  FilterKeywords(keyword);
  searchTxt_->setFocus();
  if (shownTopic_ == 0) view_->setHtml("<p>Type a word, or choose a keyword from the list, and press Enter.</p>");
  Raise();
}

void HelpWindow::FilterKeywords(const QString& prefix) {
  keywordList_->clear();
  for (const std::string& keyword : help_.KeywordsStartingWith(prefix.toStdString()))
    keywordList_->addItem(Q(keyword));
  if (keywordList_->count() > 0) keywordList_->setCurrentRow(0);
}

void HelpWindow::KeywordChosen() {
  QListWidgetItem* item = keywordList_->currentItem();
  if (item == nullptr) {
    view_->setHtml("<p>No keyword starts with \"" + searchTxt_->text().toHtmlEscaped() + "\".</p>");
    shownTopic_ = 0;
    return;
  }
  auto topics = help_.TopicsFor(item->text().toStdString());
  if (topics.size() == 1) {
    Present(*topics.front());
    return;
  }
  shownTopic_ = 0;
  QString html = "<h3>Topics for \"" + item->text().toHtmlEscaped() + "\"</h3><ul>";
  for (const HelpTopic* topic : topics) html += "<li>" + TopicLink(topic->context, Q(topic->title)) + "</li>";
  view_->setHtml(html + "</ul>");
}

void HelpWindow::LinkClicked(const QUrl& url) {
  if (url.scheme() != "topic") return;
  ShowTopic(file_, url.path().toInt());
}

QString HelpWindow::ShownText() const { return view_->toPlainText(); }

void HelpWindow::Raise() {
  // A help window the user minimized comes back for the next request; show()
  // alone would leave it an icon.
  if (isMinimized()) setWindowState(windowState() & ~Qt::WindowMinimized);
  show();
  raise();
  activateWindow();
}

QtHelp::QtHelp() = default;
QtHelp::~QtHelp() = default;

HelpWindow* QtHelp::Window() {
  if (!window_) window_ = std::make_unique<HelpWindow>();
  return window_.get();
}

void QtHelp::ShowContents(const std::string& helpFile) { Window()->ShowContents(Q(helpFile)); }
void QtHelp::ShowTopic(const std::string& helpFile, int context) { Window()->ShowTopic(Q(helpFile), context); }
void QtHelp::Search(const std::string& helpFile, const std::string& keyword) {
  Window()->ShowSearch(Q(helpFile), Q(keyword));
}

}  // namespace kevo
