#pragma once

#include <string>
#include <vector>

#include "platform/printer.h"

namespace kevo {

// A printer that prints nothing and records everything, for tests of the
// layouts. Widths and line heights follow a fixed model so positions can be
// worked out by hand:
// - a fixed-pitch font (one whose name holds "Courier", "Mono" or "Line
//   Printer") gives every character 3/5 em;
// - any other font gives "il1.,;:'!| " 1/4 em, "MWmw" 4/5 em, other capitals
//   2/3 em and everything else 1/2 em;
// - 1 em = the point size x 20 twips, a width is rounded to whole twips once
//   for the whole text; a line is the point size x 23 twips (rounded).
// The page is printable over 11520 x 15120 twips (8 x 10.5 inches) with an
// offset of 75 x 75 pixels at 300 pixels per inch.
class RecordingPrinter : public Printer {
 public:
  struct Text {
    int document = 0;  // from 1, one per document started
    int page = 0;      // from 1 within its document
    int x = 0;
    int y = 0;
    std::string text;
    std::string font;
    double points = 0;
    bool bold = false;
    bool italic = false;
  };
  // A rectangle outline (DrawFrame).
  struct Frame {
    int document = 0;
    int page = 0;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
  };
  struct Document {
    std::string jobName;
    int pages = 0;
    bool ended = false;
    bool cancelled = false;
  };

  RecordingPrinter();
  explicit RecordingPrinter(std::vector<std::string> fontNames);

  std::vector<std::string> FontNames() override;
  bool SetFont(const std::string& name, double points, bool bold, bool italic) override;
  int TextWidth(const std::string& utf8) override;
  int LineHeight() override;

  int CurrentX() override { return x_; }
  int CurrentY() override { return y_; }
  void SetCurrentX(int twips) override { x_ = twips; }
  void SetCurrentY(int twips) override { y_ = twips; }

  bool Print(const std::string& utf8) override;
  bool EndLine() override;
  bool DrawFrame(int x, int y, int width, int height) override;

  int PageHeight() override { return pageHeight; }
  int PageNumber() override;
  bool NewPage() override;
  bool EndDocument() override;
  bool CancelDocument() override;

  int OffsetXPixels() override { return offsetXPixels; }
  int OffsetYPixels() override { return offsetYPixels; }
  int ResolutionX() override { return resolutionX; }
  void SetJobName(const std::string& name) override { jobName_ = name; }

  static int WidthOf(const std::string& utf8, const std::string& font, double points);
  static int LineHeightOf(double points);

  // What was printed, in order, and the documents it went into.
  std::vector<Text> texts;
  std::vector<Frame> frames;
  std::vector<Document> documents;

  // Settings a test may change.
  bool failing = false;  // every operation after this is set fails
  int pageHeight = 15120;
  int offsetXPixels = 75;
  int offsetYPixels = 75;
  int resolutionX = 300;

  std::string font() const { return font_; }
  double points() const { return points_; }

 private:
  void StartDocumentIfNeeded();

  std::vector<std::string> fontNames_;
  std::string font_ = "Arial";
  double points_ = 10;
  bool bold_ = false;
  bool italic_ = false;
  int x_ = 0;
  int y_ = 0;
  bool open_ = false;  // a document is in progress
  std::string jobName_;
};

}  // namespace kevo
