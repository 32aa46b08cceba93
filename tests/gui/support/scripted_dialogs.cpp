#include "gui/support/scripted_dialogs.h"

#include <gtest/gtest.h>

namespace kevo::ui::testing {

void ScriptedDialogs::QueueYes() { answers_.push_back({Kind::kYes, {}}); }
void ScriptedDialogs::QueueNo() { answers_.push_back({Kind::kNo, {}}); }
void ScriptedDialogs::QueueContinue() { answers_.push_back({Kind::kContinue, {}}); }
void ScriptedDialogs::QueueText(const QString& typed) { answers_.push_back({Kind::kText, typed}); }
void ScriptedDialogs::QueueCancel() { answers_.push_back({Kind::kCancel, {}}); }
void ScriptedDialogs::QueueTimeout() { answers_.push_back({Kind::kTimeout, {}}); }

bool ScriptedDialogs::Take(Answer& answer, const QString& asked) {
  if (onAsk_) onAsk_();
  if (answers_.empty()) {
    ADD_FAILURE() << "no answer queued for: " << asked.toStdString();
    return false;
  }
  answer = answers_.front();
  answers_.pop_front();
  return true;
}

bool ScriptedDialogs::ShowMessage(const QString& text, bool yesNo, bool tall) {
  Message asked{text, yesNo, tall, yesCaption_.isNull() ? QStringLiteral("&Yes") : yesCaption_, selfAnswer_};
  yesCaption_ = QString();
  selfAnswer_ = false;
  messages_.push_back(asked);
  Answer answer;
  if (!Take(answer, text)) return false;
  switch (answer.kind) {
    case Kind::kYes:
      EXPECT_TRUE(yesNo) << "Yes queued for a Continue notice: " << text.toStdString();
      return yesNo;
    case Kind::kNo:
      EXPECT_TRUE(yesNo) << "No queued for a Continue notice: " << text.toStdString();
      return false;
    case Kind::kContinue:
      EXPECT_FALSE(yesNo) << "Continue queued for a question: " << text.toStdString();
      return false;
    case Kind::kTimeout:
      EXPECT_TRUE(asked.selfAnswer) << "a timeout queued for a message that waits: " << text.toStdString();
      return false;
    case Kind::kText:
    case Kind::kCancel:
      ADD_FAILURE() << "a prompt's answer queued for the message: " << text.toStdString();
      return false;
  }
  return false;
}

DialogService::Reply ScriptedDialogs::AskYesNoCancel(const QString& text) {
  messages_.push_back({text, true, false, QStringLiteral("&Yes"), false, true});
  Answer answer;
  if (!Take(answer, text)) return Reply::kCancel;
  switch (answer.kind) {
    case Kind::kYes:
      return Reply::kYes;
    case Kind::kNo:
      return Reply::kNo;
    case Kind::kCancel:
      return Reply::kCancel;
    default:
      ADD_FAILURE() << "neither Yes, No nor Cancel queued for: " << text.toStdString();
      return Reply::kCancel;
  }
}

QString ScriptedDialogs::InputText(const QString& prompt, const QString& defaultText, int maxLen) {
  return InputAnswer(Typed(prompt, defaultText, maxLen));
}

QString ScriptedDialogs::InputPath(const QString& prompt, const QString& defaultText, int maxLen) {
  return InputTrimmed(Typed(prompt, defaultText, maxLen));
}

QString ScriptedDialogs::Typed(const QString& prompt, const QString& defaultText, int maxLen) {
  prompts_.push_back({prompt, defaultText, maxLen});
  Answer answer;
  if (!Take(answer, prompt)) return {};
  switch (answer.kind) {
    case Kind::kText:
      return maxLen > 0 ? answer.text.left(maxLen) : answer.text;
    case Kind::kCancel:
      return {};
    default:
      ADD_FAILURE() << "a message's answer queued for the prompt: " << prompt.toStdString();
      return {};
  }
}

}  // namespace kevo::ui::testing
