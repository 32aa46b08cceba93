#pragma once

#include <QString>
#include <vector>

namespace kevo::ui::testing {

// Where each word stands on a PDF's pages: pdftotext's boxes, in points from
// the paper's top left corner.
struct PdfWord {
  QString text;
  double xMin, yMin, xMax, yMax;
};
std::vector<PdfWord> PdfWords(const QString& pdf);

}  // namespace kevo::ui::testing
