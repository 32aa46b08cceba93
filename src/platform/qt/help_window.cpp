/*
 * Turns help topics into HTML pages and keeps a browser-like history of them. A request first
 * reloads the help file; Go then records a page and Present draws it, while Back and Forward move
 * current_ and call Present alone. A history entry holds just a kind with a topic number or search
 * words, so a page seen again is rebuilt from the file as last loaded. Notices and the search hint
 * are drawn without a history entry. QtHelp converts the program's UTF-8 requests and hands them
 * to its one window.
 */
#include "platform/qt/help_window.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QShortcut>
#include <QStatusBar>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <cmath>

namespace kevo {

namespace {

const QString kKeys = "Back: Alt+Left or Backspace    Forward: Alt+Right    Close: Escape";

QString Q(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// The topic number travels in the link as the path of a "topic:" URL, which LinkClicked reads
// back. The title is escaped here, so callers pass it raw; escaping it before would show entities
// such as &amp; to the user.
QString TopicLink(int context, const QString& title) {
  return QString("<a href=\"topic:%1\">%2</a>").arg(context).arg(title.toHtmlEscaped());
}

// Pixels for a size laid out at 96 DPI, on this screen.
int Scaled(int pixelsAt96) {
  // At 120 DPI a width of 620 becomes 775. With no screen the size stays as given.
  const QScreen* screen = QGuiApplication::primaryScreen();
  const double dpi = screen != nullptr ? screen->logicalDotsPerInchY() : 96.0;
  return static_cast<int>(std::lround(pixelsAt96 * dpi / 96.0));
}

}  // namespace

HelpWindow::HelpWindow() {
  setObjectName("HelpWindow");
  setWindowTitle("Corvane Help");
  resize(Scaled(620), Scaled(520));

  auto* contents = new QPushButton("&Contents", this);
  contents->setObjectName("CmdContents");
  auto* search = new QPushButton("&Search", this);
  search->setObjectName("CmdSearch");
  back_ = new QPushButton("&Back", this);
  back_->setObjectName("CmdBack");
  forward_ = new QPushButton("&Forward", this);
  forward_->setObjectName("CmdForward");
  auto* buttons = new QHBoxLayout;
  for (QPushButton* b : {contents, search, back_, forward_}) {
    b->setAutoDefault(false);
    buttons->addWidget(b);
  }
  buttons->addStretch();

  searchPane_ = new QWidget(this);
  searchTxt_ = new QLineEdit(searchPane_);
  searchTxt_->setObjectName("SearchTxt");
  searchTxt_->setPlaceholderText("Words to look for");
  // Lets eventFilter see the Down key before the line edit handles it.
  searchTxt_->installEventFilter(this);
  foundList_ = new QListWidget(searchPane_);
  foundList_->setObjectName("FoundList");
  auto* lookFor = new QLabel("&Look for:", searchPane_);
  lookFor->setBuddy(searchTxt_);
  auto* searchLayout = new QVBoxLayout(searchPane_);
  searchLayout->setContentsMargins(0, 0, 0, 0);
  searchLayout->addWidget(lookFor);
  searchLayout->addWidget(searchTxt_);
  searchLayout->addWidget(new QLabel("Topics found:", searchPane_));
  searchLayout->addWidget(foundList_);
  searchPane_->setFixedWidth(Scaled(200));
  searchPane_->hide();

  view_ = new QTextBrowser(this);
  view_->setObjectName("TopicView");
  // The browser would otherwise try to load "topic:" addresses as documents. The click still
  // arrives through anchorClicked.
  view_->setOpenLinks(false);

  status_ = new QStatusBar(this);
  status_->setObjectName("StatusBar");
  status_->setSizeGripEnabled(false);

  auto* panes = new QHBoxLayout;
  panes->addWidget(searchPane_);
  panes->addWidget(view_, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(buttons);
  layout->addLayout(panes, 1);
  layout->addWidget(status_);

  // The buttons ask again for the file of the last request, so they reload it like a request from
  // the program.
  connect(contents, &QPushButton::clicked, this, [this] { ShowContents(file_); });
  connect(search, &QPushButton::clicked, this, [this] { ShowSearch(file_, searchTxt_->text()); });
  connect(back_, &QPushButton::clicked, this, &HelpWindow::Back);
  connect(forward_, &QPushButton::clicked, this, &HelpWindow::Forward);
  // Fires for setText as well as for typing, provided the text really changes.
  connect(searchTxt_, &QLineEdit::textChanged, this, &HelpWindow::ListFound);
  connect(searchTxt_, &QLineEdit::returnPressed, this, [this] {
    Go(Page::Found(searchTxt_->text()));
  });
  connect(foundList_, &QListWidget::itemActivated, this, &HelpWindow::FoundChosen);
  connect(view_, &QTextBrowser::anchorClicked, this, &HelpWindow::LinkClicked);

  // Window-wide keys. In the search field Backspace edits the words; the
  // field takes that key before any shortcut.
  auto key = [this](const QKeySequence& sequence, void (HelpWindow::*slot)()) {
    auto* shortcut = new QShortcut(sequence, this);
    connect(shortcut, &QShortcut::activated, this, slot);
  };
  key(QKeySequence(Qt::ALT | Qt::Key_Left), &HelpWindow::Back);
  key(QKeySequence(Qt::ALT | Qt::Key_Right), &HelpWindow::Forward);
  key(QKeySequence(Qt::Key_Backspace), &HelpWindow::Back);
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  // Closing just hides the window: it is not set to delete itself, so its history is there at the
  // next request.
  connect(escape, &QShortcut::activated, this, &QWidget::close);
  UpdateButtons();
}

// Loads the file into help_ and tells whether it can be used. The history survives a reload of the
// same path but not a change of path, because its topic numbers belong to one file. On failure the
// notice is already on view, and callers must not draw a page over it.
bool HelpWindow::Reload(const QString& helpFile) {
  // Read on every request: the file is small, and a file put in place
  // while the program runs is found.
  if (helpFile != file_) {
    history_.clear();
    current_ = 0;
  }
  file_ = helpFile;
  // Starts from an empty object, so topics of the previous load cannot mix with the new ones.
  help_ = HelpFile();
  Status loaded = HelpFile::Load(helpFile.toStdString(), help_);
  if (!loaded.ok()) {
    // Back and Forward must not lead to pages that no longer have a file behind them. The buttons
    // are updated here because Present, which normally does it, is not reached.
    history_.clear();
    current_ = 0;
    UpdateButtons();
    ShowNotice(Q(loaded.message()) + "\n\nHelp is not available until the file is in place.");
  }
  return loaded.ok();
}

void HelpWindow::ShowContents(const QString& helpFile) {
  searchPane_->hide();
  // The window is raised even when loading failed, since the user has to see the notice.
  if (Reload(helpFile)) Go(Page::Contents());
  Raise();
}

void HelpWindow::ShowTopic(const QString& helpFile, int context) {
  searchPane_->hide();
  if (!Reload(helpFile)) {
    Raise();
    return;
  }
  // Checked before Go, so an unknown number does not become a page of the history.
  if (help_.Find(context) == nullptr) {
    ShowNotice(QString("The help file %1 has no topic number %2.").arg(helpFile).arg(context));
  } else {
    Go(Page::Topic(context));
  }
  Raise();
}

void HelpWindow::ShowSearch(const QString& helpFile, const QString& words) {
  if (!Reload(helpFile)) {
    Raise();
    return;
  }
  searchPane_->show();
  searchTxt_->setText(words);
  // setText runs ListFound by signal when the words differ from those in the field. With the same
  // words no signal comes, and the list would still show results from before the reload.
  ListFound(words);
  if (!words.trimmed().isEmpty()) {
    // Blank words add no page: an earlier page stays on view, and the hint below appears when
    // there is none.
    Go(Page::Found(words));
  } else if (history_.empty()) {
    shownTopic_ = 0;
    view_->setHtml("<p>Type one or more words and press Enter: every topic that has them in its title, its "
                   "keywords or its text is listed. A word may be the start of a longer one.</p>");
    SetStatus(kKeys);
  }
  Raise();
  searchTxt_->setFocus();
}

// With four pages and current_ at 1, the history shrinks to two, takes the new page as its third,
// and current_ becomes 2. An empty history skips the resize, which would put a default contents
// page in front of the new one.
void HelpWindow::Go(const Page& page) {
  // A new page drops the pages one had gone back from.
  if (!history_.empty()) history_.resize(current_ + 1);
  history_.push_back(page);
  current_ = history_.size() - 1;
  Present(page);
}

void HelpWindow::Back() {
  // Stopping at 0 also keeps the unsigned index from wrapping round.
  if (history_.empty() || current_ == 0) return;
  Present(history_[--current_]);
}

void HelpWindow::Forward() {
  // Adds 1 to current_ rather than taking 1 from the size, which is unsigned and would wrap for an
  // empty history.
  if (history_.empty() || current_ + 1 >= history_.size()) return;
  Present(history_[++current_]);
}

// Go, Back and Forward all end here once current_ is set, so the buttons are brought up to date in
// one place.
void HelpWindow::Present(const Page& page) {
  switch (page.kind) {
    case Page::Kind::kContents: PresentContents(); break;
    case Page::Kind::kTopic: PresentTopic(page.context); break;
    case Page::Kind::kFound: PresentFound(page.words); break;
  }
  UpdateButtons();
}

void HelpWindow::PresentContents() {
  // Zero tells ShownTopic's callers that no single topic is on view.
  shownTopic_ = 0;
  QString html = "<h2>Corvane Help: Contents</h2><ul>";
  for (const HelpTopic& topic : help_.Topics()) html += "<li>" + TopicLink(topic.context, Q(topic.title)) + "</li>";
  view_->setHtml(html + "</ul>");
  SetStatus(kKeys);
}

// Builds the page in a fixed order: split the body at blank lines, escape the text, put in links,
// then line breaks. Escaping later would turn the inserted tags into visible text.
void HelpWindow::PresentTopic(int context) {
  const HelpTopic* topic = help_.Find(context);
  if (topic == nullptr) {  // the file changed under a page of the history
    ShowNotice(QString("The help file %1 has no topic number %2.").arg(file_).arg(context));
    return;
  }
  shownTopic_ = topic->context;
  QString html = "<h2>" + Q(topic->title).toHtmlEscaped() + "</h2>";
  static const QRegularExpression reference("\\{(\\d+)\\}");
  for (const QString& paragraph : Q(topic->body).split("\n\n", Qt::SkipEmptyParts)) {
    // Escaping leaves braces and digits alone, so references are still found afterwards.
    QString text = paragraph.toHtmlEscaped();
    // "{1021}" names another topic: it becomes a link with that topic's title.
    QString linked;
    qsizetype last = 0;
    // Copies the text between matches and replaces the matches themselves. For "See {12} now" it
    // copies "See ", adds the link and sets last to 8; the copy after the loop adds " now".
    for (auto it = reference.globalMatch(text); it.hasNext();) {
      auto match = it.next();
      int target = match.captured(1).toInt();
      const HelpTopic* other = help_.Find(target);
      linked += text.mid(last, match.capturedStart() - last);
      // A number without a topic stays in the text as written, braces included.
      linked += other ? TopicLink(target, Q(other->title)) : match.captured(0);
      last = match.capturedEnd();
    }
    linked += text.mid(last);
    linked.replace("\n", "<br>");
    html += "<p>" + linked + "</p>";
  }
  view_->setHtml(html);
  SetStatus(kKeys);
}

// Runs the search again whenever the page is shown, so going back to it lists what the current
// file has. The words are escaped for the page but not for the status bar, which shows plain text.
void HelpWindow::PresentFound(const QString& words) {
  shownTopic_ = 0;
  const auto found = help_.Search(words.toStdString());
  const QString quoted = "\"" + words.simplified().toHtmlEscaped() + "\"";
  if (found.empty()) {
    view_->setHtml("<h3>Nothing matched " + quoted + ".</h3><p>Try fewer words, a shorter word or another "
                   "spelling, or look through the contents.</p>");
    SetStatus("No topic has " + words.simplified() + ".");
    return;
  }
  // The user's words go in last, so a "%1" typed by the user is not taken for a placeholder.
  QString html = QString("<h3>%1 found for %2</h3><ul>")
                     .arg(found.size() == 1 ? QString("1 topic") : QString("%1 topics").arg(found.size()))
                     .arg(quoted);
  for (const HelpTopic* topic : found) html += "<li>" + TopicLink(topic->context, Q(topic->title)) + "</li>";
  view_->setHtml(html + "</ul>");
  SetStatus(QString("%1 found. ").arg(found.size() == 1 ? QString("1 topic") : QString("%1 topics").arg(found.size())) +
            kKeys);
}

// Puts every line of the notice in its own paragraph. The page on view changes but the history
// does not.
void HelpWindow::ShowNotice(const QString& notice) {
  shownTopic_ = 0;
  QString html = "<h3>Help is not available</h3>";
  for (const QString& line : notice.split('\n')) html += "<p>" + line.toHtmlEscaped() + "</p>";
  view_->setHtml(html);
  SetStatus(kKeys);
}

void HelpWindow::ListFound(const QString& words) {
  // The list follows the typing; Enter shows the whole list as a page.
  foundList_->clear();
  for (const HelpTopic* topic : help_.Search(words.toStdString())) {
    auto* item = new QListWidgetItem(Q(topic->title), foundList_);
    // The item carries its topic number, so FoundChosen does not depend on the title, which two
    // topics could share.
    item->setData(Qt::UserRole, topic->context);
  }
  // With a row already current, a user who comes down from the search field can open the first
  // topic at once.
  if (foundList_->count() > 0) foundList_->setCurrentRow(0);
}

// Returning true swallows the key. With an empty list Down goes on to the field as usual. The
// event type is tested before the cast, which is valid just for key events.
bool HelpWindow::eventFilter(QObject* watched, QEvent* event) {
  // Down from the search field goes into the list of topics found.
  if (watched == searchTxt_ && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Down && foundList_->count() > 0) {
    foundList_->setFocus();
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

void HelpWindow::FoundChosen() {
  // There may be no current item, for example after the list was cleared.
  if (QListWidgetItem* item = foundList_->currentItem()) Go(Page::Topic(item->data(Qt::UserRole).toInt()));
}

// For "topic:1021" the path is "1021". The number is looked up again because a search request with
// blank words can reload the file while an older page, with its links, stays on view.
void HelpWindow::LinkClicked(const QUrl& url) {
  if (url.scheme() != "topic") return;
  const int context = url.path().toInt();
  if (help_.Find(context) != nullptr) Go(Page::Topic(context));
}

// Uses the same conditions as Back and Forward: with three pages and current_ at 1, both buttons
// are enabled.
void HelpWindow::UpdateButtons() {
  back_->setEnabled(!history_.empty() && current_ > 0);
  forward_->setEnabled(!history_.empty() && current_ + 1 < history_.size());
}

void HelpWindow::SetStatus(const QString& text) { status_->showMessage(text); }
QString HelpWindow::StatusText() const { return status_->currentMessage(); }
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

// Made on demand because a widget can exist only after the application object. The pointer is
// lent; window_ keeps the ownership.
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
