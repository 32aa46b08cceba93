/*
 * Drives the help window through QtHelp, the way a caller does, and checks the page, list, status
 * bar and focus that result. The fixture writes a small help file to a temporary directory, so a
 * request goes from that file through QtHelp to the HelpWindow, which the tests then question or
 * work with simulated keys, clicks and links. Tests that send keys after a request first wait for
 * the window to be active, since focus and shortcuts depend on it. The last test needs no fixture
 * and opens the real help text instead.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

#include "gui/support/screenshot.h"
#include "platform/qt/help_window.h"

namespace kevo {
namespace {

using ui::testing::SaveScreenshot;

// The wording carries the search tests: "Medicare" stands only in topic 1022, "Social Security" in
// the body of both, and "overtime" in neither. Changing the text changes the expected counts and
// titles below.
const char* const kHelp =
    "=== 1021 The employee window\n"
    "keywords: employees; pay rate\n"
    "Type the employee's name. See {1022} for paychecks.\n"
    "\n"
    "Social Security numbers have nine digits.\n"
    "\n"
    "=== 1022 The paycheck window\n"
    "keywords: paychecks; pay rate\n"
    "Enter the hours. Medicare and Social Security are withheld at once.\n";

class HelpWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The file object closes when SetUp returns, which flushes the text to disk before a test
    // makes its first request.
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(kHelp);
  }
  // Also usable before any request: the Back and Forward test looks up its buttons through it
  // first.
  HelpWindow* Window() { return help.Window(); }
  // Keys go to the active window: wait until the help window is it.
  void WaitActive() { ASSERT_TRUE(QTest::qWaitForWindowActive(Window())); }
  std::string Path() const { return file.toStdString(); }

  // The order of these three matters. The file path is built from dir, so dir must come first;
  // destruction runs backwards, so help is gone before the directory is deleted.
  QTemporaryDir dir;
  QString file = dir.filePath("KEVO.Hlp");
  QtHelp help;
};

TEST_F(HelpWindowTest, ShowsATopicByNumberAndFollowsItsLinks) {
  help.ShowTopic(Path(), 1021);
  EXPECT_TRUE(Window()->isVisible());
  EXPECT_EQ(Window()->ShownTopic(), 1021);
  QString shown = Window()->ShownText();
  EXPECT_TRUE(shown.contains("The employee window"));
  // The text {1022} in topic 1021 has been replaced by the title of topic 1022.
  EXPECT_TRUE(shown.contains("See The paycheck window for paychecks."));  // the reference names its topic
  SaveScreenshot(Window(), "help_topic");

  auto* view = Window()->findChild<QTextBrowser*>("TopicView");
  ASSERT_NE(view, nullptr);
  // Emitting the signal stands in for a click, so the test need not know where the link is drawn.
  emit view->anchorClicked(QUrl("topic:1022"));
  EXPECT_EQ(Window()->ShownTopic(), 1022);
}

TEST_F(HelpWindowTest, AMinimizedHelpWindowComesBackForTheNextRequest) {
  help.ShowTopic(Path(), 1021);
  Window()->showMinimized();
  // Without this check the later ones could pass on a window that never was minimized.
  ASSERT_TRUE(Window()->isMinimized());
  help.ShowTopic(Path(), 1022);
  EXPECT_FALSE(Window()->isMinimized());
  EXPECT_EQ(Window()->ShownTopic(), 1022);
  Window()->showMinimized();
  help.ShowContents(Path());
  EXPECT_FALSE(Window()->isMinimized());
}

TEST_F(HelpWindowTest, MissingTopicOrFileShowsANotice) {
  help.ShowTopic(Path(), 4444);
  // Topic number 0 means the page is not a topic: a notice, the contents or search results. The
  // text has to tell which.
  EXPECT_EQ(Window()->ShownTopic(), 0);
  EXPECT_TRUE(Window()->ShownText().contains("has no topic number 4444")) << Window()->ShownText().toStdString();

  // NONE.Hlp is never written, so this takes the path of a file that is absent rather than a topic
  // that is absent.
  help.ShowTopic(dir.filePath("NONE.Hlp").toStdString(), 1021);
  EXPECT_TRUE(Window()->ShownText().contains("cannot be found")) << Window()->ShownText().toStdString();
  help.ShowContents(dir.filePath("NONE.Hlp").toStdString());
  EXPECT_TRUE(Window()->ShownText().contains("Help is not available"));

  // A file put in place later is found by the next request.
  help.ShowTopic(Path(), 1022);
  EXPECT_EQ(Window()->ShownTopic(), 1022);
}

TEST_F(HelpWindowTest, ContentsListEveryTopic) {
  help.ShowContents(Path());
  QString shown = Window()->ShownText();
  EXPECT_TRUE(shown.contains("The employee window"));
  EXPECT_TRUE(shown.contains("The paycheck window"));
  SaveScreenshot(Window(), "help_contents");
}

// Typing lists the topics that have the words anywhere (title, keywords,
// text); Enter shows them as a page, or says that nothing matched.
TEST_F(HelpWindowTest, SearchFindsWordsAnywhereAndListsTheTopics) {
  // An empty search only opens the field, with the focus in it and nothing listed.
  help.Search(Path(), "");
  WaitActive();
  auto* search = Window()->findChild<QLineEdit*>("SearchTxt");
  auto* found = Window()->findChild<QListWidget*>("FoundList");
  ASSERT_NE(search, nullptr);
  ASSERT_NE(found, nullptr);
  EXPECT_TRUE(search->hasFocus());
  EXPECT_EQ(found->count(), 0);
  // Case does not matter and part of a word is enough: MEDIC finds "Medicare" in topic 1022 and
  // nothing in 1021.
  QTest::keyClicks(search, "MEDIC");  // the start of a word in a topic's text
  ASSERT_EQ(found->count(), 1);
  EXPECT_EQ(found->item(0)->text(), "The paycheck window");
  QTest::keyClick(search, Qt::Key_Return);
  EXPECT_EQ(Window()->ShownTopic(), 0);
  EXPECT_TRUE(Window()->ShownText().contains("1 topic found for \"MEDIC\"")) << Window()->ShownText().toStdString();
  EXPECT_TRUE(Window()->ShownText().contains("The paycheck window"));
  // Down goes into the list, Enter there opens the topic.
  QTest::keyClick(search, Qt::Key_Down);
  ASSERT_TRUE(found->hasFocus());
  QTest::keyClick(found, Qt::Key_Return);
  EXPECT_EQ(Window()->ShownTopic(), 1022);

  // Enter in the list left the focus there. The field is emptied as well, or the new word would be
  // added to MEDIC.
  search->setFocus();
  search->clear();
  QTest::keyClicks(search, "security");  // in the text of both
  EXPECT_EQ(found->count(), 2);
  QTest::keyClick(search, Qt::Key_Return);
  EXPECT_TRUE(Window()->ShownText().contains("2 topics found for \"security\""));
  EXPECT_TRUE(Window()->ShownText().contains("The employee window"));
  EXPECT_TRUE(Window()->ShownText().contains("The paycheck window"));
  EXPECT_TRUE(Window()->StatusText().startsWith("2 topics found."));
  SaveScreenshot(Window(), "help_search");

  search->clear();
  QTest::keyClicks(search, "overtime");
  EXPECT_EQ(found->count(), 0);
  QTest::keyClick(search, Qt::Key_Return);
  EXPECT_TRUE(Window()->ShownText().contains("Nothing matched \"overtime\".")) << Window()->ShownText().toStdString();
  EXPECT_EQ(Window()->StatusText(), "No topic has overtime.");
  SaveScreenshot(Window(), "help_nothing_found");
}

// Back and Forward through the pages seen: buttons, Alt+Left, Alt+Right,
// Backspace (but not in the search field, where it edits the words).
TEST_F(HelpWindowTest, BackAndForwardByButtonsAndKeys) {
  auto* back = Window()->findChild<QPushButton*>("CmdBack");
  auto* forward = Window()->findChild<QPushButton*>("CmdForward");
  auto* view = Window()->findChild<QTextBrowser*>("TopicView");
  ASSERT_NE(back, nullptr);
  ASSERT_NE(forward, nullptr);
  help.ShowContents(Path());
  WaitActive();
  // The contents are the first page, so there is nothing on either side. The two links then make
  // the history contents, 1021, 1022, and the steps below walk it to the start, to the end and
  // back again.
  EXPECT_FALSE(back->isEnabled());
  EXPECT_FALSE(forward->isEnabled());
  emit view->anchorClicked(QUrl("topic:1021"));  // a link on the contents
  emit view->anchorClicked(QUrl("topic:1022"));  // a link in the topic
  EXPECT_EQ(Window()->ShownTopic(), 1022);
  EXPECT_TRUE(back->isEnabled());
  view->setFocus();

  QTest::keyClick(view, Qt::Key_Left, Qt::AltModifier);
  EXPECT_EQ(Window()->ShownTopic(), 1021);
  EXPECT_TRUE(forward->isEnabled());
  QTest::keyClick(view, Qt::Key_Backspace);
  EXPECT_EQ(Window()->ShownTopic(), 0);  // the contents
  // Number 0 alone would also fit a notice, so the text is checked too.
  EXPECT_TRUE(Window()->ShownText().contains("Contents"));
  EXPECT_FALSE(back->isEnabled());
  QTest::keyClick(view, Qt::Key_Backspace);  // nothing further back
  EXPECT_TRUE(Window()->ShownText().contains("Contents"));
  QTest::keyClick(view, Qt::Key_Right, Qt::AltModifier);
  EXPECT_EQ(Window()->ShownTopic(), 1021);
  QTest::mouseClick(forward, Qt::LeftButton);
  EXPECT_EQ(Window()->ShownTopic(), 1022);
  EXPECT_FALSE(forward->isEnabled());
  QTest::mouseClick(back, Qt::LeftButton);
  EXPECT_EQ(Window()->ShownTopic(), 1021);
  QTest::keyClick(back, Qt::Key_B, Qt::AltModifier);  // the access key: an animated click
  // An animated click releases the button from a timer, so the page changes only once the event
  // loop has run; checking at once would still see 1021.
  EXPECT_TRUE(QTest::qWaitFor([this] { return Window()->ShownTopic() == 0; }));

  // A new page drops the pages gone back from.
  help.ShowTopic(Path(), 1022);
  // The history stood at the contents with 1021 and 1022 ahead. It is now contents, 1022, so a
  // single step back reaches the contents.
  EXPECT_FALSE(forward->isEnabled());
  // The window may have no focus widget, in which case the key goes to the window itself.
  QTest::keyClick(Window()->focusWidget() ? Window()->focusWidget() : Window(), Qt::Key_Left, Qt::AltModifier);
  EXPECT_EQ(Window()->ShownTopic(), 0);

  // The search results are a page too; Backspace in the field edits.
  help.Search(Path(), "pay");
  WaitActive();
  auto* search = Window()->findChild<QLineEdit*>("SearchTxt");
  ASSERT_TRUE(search->hasFocus());
  QTest::keyClick(search, Qt::Key_Backspace);
  // Only the last letter goes, so the words were not left selected. The page still says "pay"
  // because editing alone does not replace the results; that takes Enter.
  EXPECT_EQ(search->text(), "pa");
  EXPECT_TRUE(Window()->ShownText().contains("found for \"pay\""));
  QTest::keyClick(search, Qt::Key_Left, Qt::AltModifier);
  EXPECT_TRUE(Window()->ShownText().contains("Contents"));  // where the search was opened
  QTest::keyClick(search, Qt::Key_Right, Qt::AltModifier);
  EXPECT_TRUE(Window()->ShownText().contains("found for \"pay\""));
}

TEST_F(HelpWindowTest, EscapeClosesTheWindowAndTheNextRequestBringsItBack) {
  help.ShowTopic(Path(), 1021);
  WaitActive();
  ASSERT_TRUE(Window()->isVisible());
  // Escape is tried from the topic text here and from the search field below, as either widget
  // could keep the key for itself.
  QTest::keyClick(Window()->findChild<QTextBrowser*>("TopicView"), Qt::Key_Escape);
  EXPECT_FALSE(Window()->isVisible());
  help.Search(Path(), "");
  WaitActive();
  ASSERT_TRUE(Window()->isVisible());
  QTest::keyClick(Window()->findChild<QLineEdit*>("SearchTxt"), Qt::Key_Escape);
  EXPECT_FALSE(Window()->isVisible());
  help.ShowTopic(Path(), 1022);
  EXPECT_TRUE(Window()->isVisible());
  EXPECT_EQ(Window()->ShownTopic(), 1022);
}

// The status bar is a whole line of text high, also maximized.
TEST_F(HelpWindowTest, StatusBarShowsAWholeLine) {
  help.ShowTopic(Path(), 1021);
  auto* bar = Window()->findChild<QStatusBar*>("StatusBar");
  ASSERT_NE(bar, nullptr);
  for (bool maximized : {false, true}) {
    if (maximized) {
      Window()->showMaximized();
      // The new size arrives through the event loop, so the bar is measured only after a short
      // wait.
      QTest::qWait(50);
    }
    EXPECT_TRUE(bar->isVisible()) << maximized;
    EXPECT_GE(bar->height(), bar->fontMetrics().height()) << maximized;
    // The text must fit in width as well, or its end would be cut off.
    EXPECT_LE(bar->fontMetrics().horizontalAdvance(Window()->StatusText()), bar->width()) << maximized;
    EXPECT_TRUE(Window()->StatusText().contains("Alt+Left")) << maximized;
  }
  Window()->showNormal();
}

}  // namespace
}  // namespace kevo

namespace kevo {
namespace {

// Checks that the real help file can be read and has topic 1048, which the small file above cannot
// show.
TEST(ShippedHelpInTheWindow, MenuTopicsShowTheirText) {
  QtHelp help;
  help.ShowTopic(KEVO_HELP_SOURCE, 1048);
  EXPECT_EQ(help.Window()->ShownTopic(), 1048);
  EXPECT_TRUE(help.Window()->ShownText().contains("Ctrl+S"));
  help.ShowContents(KEVO_HELP_SOURCE);
  EXPECT_TRUE(help.Window()->ShownText().contains("Getting started"));
  ui::testing::SaveScreenshot(help.Window(), "help_shipped_contents");
}

}  // namespace
}  // namespace kevo
