/*
 * Runs pdftotext on a PDF and picks the word boxes out of its output with a regular expression.
 */
#include "gui/support/pdf_words.h"

#include <QProcess>
#include <QRegularExpression>

namespace kevo::ui::testing {

std::vector<PdfWord> PdfWords(const QString& pdf) {
  QProcess pdftotext;
  pdftotext.start("pdftotext", {"-bbox", pdf, "-"});
  // False after 30 seconds, or when the program cannot be started; the caller then gets no words.
  if (!pdftotext.waitForFinished(30000)) return {};
  std::vector<PdfWord> words;
  static const QRegularExpression word(
      R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
  for (auto it = word.globalMatch(QString::fromUtf8(pdftotext.readAllStandardOutput())); it.hasNext();) {
    auto m = it.next();
    words.push_back({m.captured(5), m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(),
                     m.captured(4).toDouble()});
  }
  return words;
}

}  // namespace kevo::ui::testing
