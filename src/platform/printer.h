#pragma once

#include <string>
#include <vector>

namespace kevo {

// What the program asks of a printer. Positions, widths and heights are in
// twips (1440 per inch) from the top left corner of the printable area of the
// current page. The first output after a document was ended or cancelled
// starts a new document. Operations that can fail return false; callers
// decide what a failure means for them.
class Printer {
 public:
  virtual ~Printer() = default;

  virtual std::vector<std::string> FontNames() = 0;  // the printer's font list, position 0 first
  virtual bool SetFont(const std::string& name, double points, bool bold, bool italic) = 0;
  virtual int TextWidth(const std::string& utf8) = 0;  // twips, in the current font
  // How far EndLine moves down in the current font, twips.
  virtual int LineHeight() = 0;

  virtual int CurrentX() = 0;
  virtual int CurrentY() = 0;
  virtual void SetCurrentX(int twips) = 0;
  virtual void SetCurrentY(int twips) = 0;

  // Prints at the current position; x then lies at the text's right end.
  virtual bool Print(const std::string& utf8) = 0;
  // The next line starts at the left end, one line of the current font lower.
  virtual bool EndLine() = 0;
  // A thin rectangle outline, its top left corner at x, y; the current
  // position stays.
  virtual bool DrawFrame(int x, int y, int width, int height) = 0;

  virtual int PageHeight() = 0;  // printable height of a page, twips
  virtual int PageNumber() = 0;  // current page, from 1
  virtual bool NewPage() = 0;
  virtual bool EndDocument() = 0;
  virtual bool CancelDocument() = 0;

  // Distance in device pixels from the paper's corner to the first printable
  // pixel, and the horizontal resolution in pixels per inch (0 if unknown).
  virtual int OffsetXPixels() = 0;
  virtual int OffsetYPixels() = 0;
  virtual int ResolutionX() = 0;

  // Names the documents that follow (a print queue entry, or the file name
  // when the output goes to a file); each report names its own.
  virtual void SetJobName(const std::string& name) { (void)name; }
};

}  // namespace kevo
