/*
 * Finds the topics that contain all the words of a query, each at the beginning of a word and
 * without regard to ASCII case. Topics whose title and keywords suffice come first, then those
 * that need the body too, both groups in the order of topics_. The results point into topics_ and
 * must not outlive it.
 */
#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>
#include <vector>

#include "platform/help.h"
#include "platform/posix/ascii_lower.h"

namespace kevo {

namespace {

std::vector<std::string> Words(const std::string& query) {
  std::vector<std::string> words;
  std::string word;
  // The added blank ends the last word, which would otherwise never be pushed.
  for (char c : query + ' ') {
    if (std::isspace(static_cast<unsigned char>(c))) {
      if (!word.empty()) words.push_back(AsciiLower(word));
      word.clear();
    } else {
      word += c;
    }
  }
  return words;
}

bool IsWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }

// Whether word (lower case) begins a word of text (lower case).
bool BeginsAWord(const std::string& text, const std::string& word) {
  // A hit inside a word does not end the search: "art" in "start art" is passed over at 2 and
  // accepted at 6.
  for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1))
    if (at == 0 || !IsWordChar(text[at - 1]) || !IsWordChar(word.front())) return true;
  return false;
}

bool HasAll(const std::string& text, const std::vector<std::string>& words) {
  return std::all_of(words.begin(), words.end(), [&](const std::string& w) { return BeginsAWord(text, w); });
}

}  // namespace

std::vector<const HelpTopic*> HelpFile::Search(const std::string& query) const {
  const std::vector<std::string> words = Words(query);
  std::vector<const HelpTopic*> named, mentioned;
  // all_of is true for an empty list, so a blank query would otherwise return every topic.
  if (words.empty()) return named;
  for (const HelpTopic& t : topics_) {
    // Fields are joined by a line feed, so that no word runs into the next.
    std::string heading = AsciiLower(t.title);
    for (const std::string& k : t.keywords) heading += "\n" + AsciiLower(k);
    if (HasAll(heading, words))
      named.push_back(&t);
    else if (HasAll(heading + "\n" + AsciiLower(t.body), words))
      mentioned.push_back(&t);
  }
  named.insert(named.end(), mentioned.begin(), mentioned.end());
  return named;
}

}  // namespace kevo
