#pragma once

#include <string>
#include <vector>

#include "platform/status.h"

namespace kevo {

// One topic of the help file: the context number windows and controls use
// to ask for it, a title, the keywords the search lists it under.
struct HelpTopic {
  int context = 0;
  std::string title;
  std::vector<std::string> keywords;
  std::string body;  // paragraphs separated by blank lines
};

// The program's help file, a UTF-8 text of our own format:
//
//   # a comment line (anywhere)
//   === 1021 The employee window        topic header: context number, title
//   keywords: employees; adding an employee; pay rate
//                                       (optional, right after the header)
//   The text of the topic, up to the next header. Blank lines separate
//   paragraphs.
//
// Lines before the first header other than comments are not allowed, nor a
// context number used twice.
class HelpFile {
 public:
  static Status Parse(const std::string& text, HelpFile& out);
  static Status Load(const std::string& path, HelpFile& out);

  const std::vector<HelpTopic>& Topics() const { return topics_; }  // file order: the contents
  const HelpTopic* Find(int context) const;

  // The topics in which every word of query (words are parted by blanks;
  // letter case does not matter) begins a word somewhere in the title, the
  // keywords or the text: "secur" finds "Social Security". Topics that have
  // all the words in their title or keywords come first; within each group
  // the file's order. Nothing for a query without words.
  std::vector<const HelpTopic*> Search(const std::string& query) const;

 private:
  std::vector<HelpTopic> topics_;
};

// The three requests the program makes of the help engine. The program does
// not wait for the help window and does not close it; a missing file or
// topic is the engine's matter to show.
class Help {
 public:
  virtual ~Help() = default;
  virtual void ShowContents(const std::string& helpFile) = 0;
  virtual void ShowTopic(const std::string& helpFile, int context) = 0;
  virtual void Search(const std::string& helpFile, const std::string& keyword) = 0;
};

}  // namespace kevo
