/*
 * Keeps a cursor, a current font and an open-document flag, and turns printing calls into entries
 * in texts, frames and documents. The first Print, EndLine, DrawFrame or NewPage opens a document,
 * and EndDocument or CancelDocument closes it and returns the cursor to the origin. Entries take
 * their document number from the size of documents and their page from its last element, so that
 * vector must not be emptied while a document is open.
 */
#include "platform/recording_printer.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace kevo {

namespace {

bool FixedPitch(const std::string& font) {
  for (std::string_view mark : {"Courier", "Mono", "Line Printer"})
    if (font.find(mark) != std::string::npos) return true;
  return false;
}

// Em fraction of one character of a proportional font.
double ProportionalEm(char c) {
  if (std::string_view("il1.,;:'!| ").find(c) != std::string_view::npos) return 0.25;
  // Tested before the general capitals, which would otherwise give M and W 2/3 em.
  if (std::string_view("MWmw").find(c) != std::string_view::npos) return 0.8;
  if (c >= 'A' && c <= 'Z') return 2.0 / 3.0;
  return 0.5;
}

// Counts code points by skipping UTF-8 continuation bytes (10xxxxxx), so a two-byte letter counts
// once.
std::size_t CharacterCount(const std::string& utf8) {
  return static_cast<std::size_t>(
      std::count_if(utf8.begin(), utf8.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

}  // namespace

RecordingPrinter::RecordingPrinter()
    : RecordingPrinter({"Arial", "Courier New", "Times New Roman", "Line Printer 16.6 CPI", "Liberation Mono"}) {}

RecordingPrinter::RecordingPrinter(std::vector<std::string> fontNames) : fontNames_(std::move(fontNames)) {}

std::vector<std::string> RecordingPrinter::FontNames() { return failing ? std::vector<std::string>{} : fontNames_; }

bool RecordingPrinter::SetFont(const std::string& name, double points, bool bold, bool italic) {
  if (failing) return false;
  font_ = name;
  points_ = points;
  bold_ = bold;
  italic_ = italic;
  return true;
}

int RecordingPrinter::WidthOf(const std::string& utf8, const std::string& font, double points) {
  double ems = 0;
  if (FixedPitch(font)) {
    ems = 0.6 * static_cast<double>(CharacterCount(utf8));
  } else {
    // A multi-byte character is measured by its lead byte, which matches no listed set and so
    // counts 1/2 em.
    for (char c : utf8)
      if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ems += ProportionalEm(c);
  }
  // "Mil" in Arial at 10 points is 0.8 + 0.25 + 0.25 = 1.3 em, or 260 twips.
  return static_cast<int>(std::lround(ems * points * 20));
}

int RecordingPrinter::LineHeightOf(double points) { return static_cast<int>(std::lround(points * 23)); }

int RecordingPrinter::TextWidth(const std::string& utf8) { return failing ? 0 : WidthOf(utf8, font_, points_); }

int RecordingPrinter::LineHeight() { return LineHeightOf(points_); }

void RecordingPrinter::StartDocumentIfNeeded() {
  if (open_) return;
  open_ = true;
  // The job name is copied here, so a later SetJobName affects only the next document.
  documents.push_back({jobName_, 1, false, false});
}

bool RecordingPrinter::Print(const std::string& utf8) {
  if (failing) return false;
  StartDocumentIfNeeded();
  texts.push_back({static_cast<int>(documents.size()), documents.back().pages, x_, y_, utf8, font_, points_, bold_,
                   italic_});
  // Moved after the entry is stored, so the entry keeps its starting x and the next Print
  // continues behind it.
  x_ += TextWidth(utf8);
  return true;
}

bool RecordingPrinter::EndLine() {
  if (failing) return false;
  StartDocumentIfNeeded();
  x_ = 0;
  y_ += LineHeight();
  return true;
}

bool RecordingPrinter::DrawFrame(int x, int y, int width, int height) {
  if (failing) return false;
  StartDocumentIfNeeded();
  frames.push_back({static_cast<int>(documents.size()), documents.back().pages, x, y, width, height});
  return true;
}

// With no document open this is 1, the page the next Print would land on.
int RecordingPrinter::PageNumber() { return open_ ? documents.back().pages : 1; }

bool RecordingPrinter::NewPage() {
  if (failing) return false;
  StartDocumentIfNeeded();
  ++documents.back().pages;
  x_ = 0;
  y_ = 0;
  return true;
}

bool RecordingPrinter::EndDocument() {
  if (failing) return false;
  if (open_) documents.back().ended = true;
  open_ = false;
  x_ = 0;
  y_ = 0;
  return true;
}

bool RecordingPrinter::CancelDocument() {
  if (failing) return false;
  if (open_) documents.back().cancelled = true;
  open_ = false;
  x_ = 0;
  y_ = 0;
  return true;
}

}  // namespace kevo
