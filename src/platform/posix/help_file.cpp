/*
 * Turns the text of a help file into topics and finds a topic by its context number. Load reads
 * the whole file into memory and hands it to Parse, which goes line by line: a "=== " line opens a
 * topic, a keywords line may come next, and other text joins the body of the latest topic. Topics
 * gather in a local list that replaces the old one only at the end, so a failed parse leaves out
 * as it was.
 */
#include <algorithm>
#include <cctype>
#include <charconv>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "platform/help.h"
#include "platform/posix/ascii_lower.h"

namespace kevo {

namespace {

constexpr std::string_view kHeader = "=== ";
constexpr std::string_view kKeywords = "keywords:";

std::string Trim(std::string_view s) {
  std::size_t b = 0, e = s.size();
  while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
  while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
  return std::string(s.substr(b, e - b));
}

Status Bad(int line, const std::string& what) {
  return {StatusCode::kUnreadable, "Help file line " + std::to_string(line) + ": " + what};
}

void FinishBody(HelpTopic& topic) {
  while (!topic.body.empty() && (topic.body.back() == '\n' || topic.body.back() == ' ')) topic.body.pop_back();
  // Only line feeds are cut at the front, so the indentation of the first text line stays.
  std::size_t start = topic.body.find_first_not_of('\n');
  topic.body.erase(0, start == std::string::npos ? topic.body.size() : start);
}

}  // namespace

Status HelpFile::Parse(const std::string& text, HelpFile& out) {
  std::vector<HelpTopic> topics;
  std::istringstream in(text);
  std::string line;
  int lineNo = 0;
  bool headerJustRead = false;
  while (std::getline(in, line)) {
    ++lineNo;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // Skipped before headerJustRead is touched, so such a line may stand between a header and its
    // keywords.
    if (line.starts_with("#")) continue;
    if (line.starts_with(kHeader)) {
      std::string_view rest = std::string_view(line).substr(kHeader.size());
      int context = 0;
      // from_chars skips no blanks, so the number must follow the marker directly. It leaves end
      // behind the last digit, where the title begins: "=== 12 Saving" gives 12 and "Saving".
      auto [end, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), context);
      if (ec != std::errc() || context <= 0) return Bad(lineNo, "a topic needs a context number");
      for (const HelpTopic& t : topics)
        if (t.context == context) return Bad(lineNo, "topic " + std::to_string(context) + " appears twice");
      HelpTopic topic;
      topic.context = context;
      topic.title = Trim(std::string_view(end, rest.data() + rest.size()));
      if (topic.title.empty()) return Bad(lineNo, "topic " + std::to_string(context) + " has no title");
      topics.push_back(std::move(topic));
      headerJustRead = true;
      continue;
    }
    if (topics.empty()) {
      if (Trim(line).empty()) continue;
      return Bad(lineNo, "text before the first topic");
    }
    HelpTopic& topic = topics.back();
    if (headerJustRead && AsciiLower(line).starts_with(kKeywords)) {
      std::string list = line.substr(kKeywords.size());
      std::size_t pos = 0;
      // With "a;b", pos goes 0, 2, 4 and the loop ends. A trailing semicolon yields an empty word,
      // which is dropped.
      while (pos <= list.size()) {
        std::size_t semi = list.find(';', pos);
        if (semi == std::string::npos) semi = list.size();
        std::string word = Trim(std::string_view(list).substr(pos, semi - pos));
        if (!word.empty()) topic.keywords.push_back(word);
        pos = semi + 1;
      }
      headerJustRead = false;
      continue;
    }
    headerJustRead = false;
    // A line of blanks is stored empty, since FinishBody looks for nothing but line feeds at the
    // front.
    topic.body += Trim(line).empty() ? std::string() : line;
    topic.body += '\n';
  }
  for (HelpTopic& t : topics) FinishBody(t);
  out.topics_ = std::move(topics);
  return Status::Ok();
}

Status HelpFile::Load(const std::string& path, HelpFile& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return {StatusCode::kUnreadable, "The help file " + path + " cannot be found."};
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return {StatusCode::kUnreadable, "The help file " + path + " cannot be read."};
  return Parse(text, out);
}

// The pointer leads into topics_ and holds only until a later Parse replaces the list.
const HelpTopic* HelpFile::Find(int context) const {
  for (const HelpTopic& t : topics_)
    if (t.context == context) return &t;
  return nullptr;
}

}  // namespace kevo
