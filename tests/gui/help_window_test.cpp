#include <gtest/gtest.h>

#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

#include "gui/support/screenshot.h"
#include "platform/qt/help_window.h"

namespace kevo {
namespace {

using ui::testing::SaveScreenshot;

const char* const kHelp =
    "=== 1021 The employee window\n"
    "keywords: employees; pay rate\n"
    "Type the employee's name. See {1022} for paychecks.\n"
    "\n"
    "=== 1022 The paycheck window\n"
    "keywords: paychecks; pay rate\n"
    "Enter the hours.\n";

class HelpWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(kHelp);
  }
  HelpWindow* Window() { return help.Window(); }
  std::string Path() const { return file.toStdString(); }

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
  EXPECT_TRUE(shown.contains("See The paycheck window for paychecks."));  // the reference names its topic
  SaveScreenshot(Window(), "help_topic");

  auto* view = Window()->findChild<QTextBrowser*>("TopicView");
  ASSERT_NE(view, nullptr);
  emit view->anchorClicked(QUrl("topic:1022"));
  EXPECT_EQ(Window()->ShownTopic(), 1022);
}

TEST_F(HelpWindowTest, AMinimizedHelpWindowComesBackForTheNextRequest) {
  help.ShowTopic(Path(), 1021);
  Window()->showMinimized();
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
  EXPECT_EQ(Window()->ShownTopic(), 0);
  EXPECT_TRUE(Window()->ShownText().contains("has no topic number 4444")) << Window()->ShownText().toStdString();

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

TEST_F(HelpWindowTest, KeywordSearchByTyping) {
  help.Search(Path(), "");
  auto* search = Window()->findChild<QLineEdit*>("SearchTxt");
  auto* keywords = Window()->findChild<QListWidget*>("KeywordList");
  ASSERT_NE(search, nullptr);
  ASSERT_NE(keywords, nullptr);
  EXPECT_EQ(keywords->count(), 5);  // employees, pay rate, paychecks and the two titles
  QTest::keyClicks(search, "PAYC");
  ASSERT_EQ(keywords->count(), 1);
  EXPECT_EQ(keywords->item(0)->text(), "paychecks");
  QTest::keyClick(search, Qt::Key_Return);
  EXPECT_EQ(Window()->ShownTopic(), 1022);

  // A keyword of two topics lists both to choose from.
  search->clear();
  QTest::keyClicks(search, "pay r");
  QTest::keyClick(search, Qt::Key_Return);
  EXPECT_EQ(Window()->ShownTopic(), 0);
  EXPECT_TRUE(Window()->ShownText().contains("The employee window"));
  EXPECT_TRUE(Window()->ShownText().contains("The paycheck window"));
  SaveScreenshot(Window(), "help_search");
}

}  // namespace
}  // namespace kevo

namespace kevo {
namespace {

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
