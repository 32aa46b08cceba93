#pragma once

#include "platform/recording_printer.h"

namespace kevo {

// Records the pages a print run makes instead of printing them, measured on
// a real printer: its font list, text widths, line heights, page height and
// margins are the real printer's, so the recorded pages are the pages that
// printer would print. The print preview shows them, and Save as PDF and
// the test check print them later through PlayBack.
class PageRecorder : public RecordingPrinter {
 public:
  explicit PageRecorder(Printer& measure) : measure_(measure) {}

  std::vector<std::string> FontNames() override { return measure_.FontNames(); }
  bool SetFont(const std::string& name, double points, bool bold, bool italic) override;
  int TextWidth(const std::string& utf8) override { return measure_.TextWidth(utf8); }
  int LineHeight() override { return measure_.LineHeight(); }
  int PageHeight() override { return measure_.PageHeight(); }
  int OffsetXPixels() override { return measure_.OffsetXPixels(); }
  int OffsetYPixels() override { return measure_.OffsetYPixels(); }
  int ResolutionX() override { return measure_.ResolutionX(); }

  // The pages of every document that was ended (not cancelled), in order.
  int PageCount() const;

 private:
  Printer& measure_;
};

// Prints the recorded pages of every ended document, one after the other,
// as pages of the document `to` has open: each text in its font at its
// place, each frame. Ends no document. False when the printer failed.
bool PlayBack(const RecordingPrinter& pages, Printer& to);

}  // namespace kevo
