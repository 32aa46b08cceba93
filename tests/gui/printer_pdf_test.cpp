#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include "platform/qt/qt_printer.h"

namespace kevo {
namespace {

QString PdfText(const QString& pdf) {
  QProcess pdftotext;
  pdftotext.start("pdftotext", {"-layout", pdf, "-"});
  if (!pdftotext.waitForFinished(30000)) return {};
  return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

class PdfPrinterTest : public ::testing::Test {
 protected:
  QTemporaryDir dir;
  QtPrinter printer{[this] { return dir.path(); }, QtPrinter::Destination::kPdfFile};
};

TEST_F(PdfPrinterTest, APrintedDocumentIsAPdfNamedAfterTheJob) {
  QString delivered;
  printer.OnDelivered([&](const QString& where) { delivered = where; });
  printer.SetJobName("Payroll Ledger");
  ASSERT_TRUE(printer.PrintsToFile());
  ASSERT_TRUE(printer.SetFont("Liberation Mono", 10, false, false));
  printer.SetCurrentX(1440);
  printer.SetCurrentY(1440);
  ASSERT_TRUE(printer.Print("ACME PLUMBING"));
  ASSERT_TRUE(printer.EndLine());
  ASSERT_TRUE(printer.Print("Net Pay 1234.56"));
  const QString finalPath = dir.filePath("Payroll Ledger.pdf");
  // Until the document ends nothing stands under the final name.
  EXPECT_FALSE(QFileInfo::exists(finalPath));
  ASSERT_TRUE(printer.NewPage());
  EXPECT_EQ(printer.PageNumber(), 2);
  ASSERT_TRUE(printer.Print("Second page"));
  ASSERT_TRUE(printer.EndDocument());

  EXPECT_TRUE(QFileInfo::exists(finalPath));
  EXPECT_EQ(delivered, finalPath);
  EXPECT_EQ(printer.LastDelivery(), finalPath);
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Payroll Ledger.pdf"});
  QString text = PdfText(finalPath);
  EXPECT_TRUE(text.contains("ACME PLUMBING")) << text.toStdString();
  EXPECT_TRUE(text.contains("Net Pay 1234.56")) << text.toStdString();
  EXPECT_TRUE(text.contains("Second page")) << text.toStdString();
  EXPECT_TRUE(text.contains('\f'));  // two pages
}

TEST_F(PdfPrinterTest, ACancelledDocumentLeavesNoFile) {
  printer.SetJobName("Checks");
  ASSERT_TRUE(printer.Print("VOID"));
  ASSERT_TRUE(printer.CancelDocument());
  EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
  // The next output starts a new document.
  ASSERT_TRUE(printer.Print("Again"));
  ASSERT_TRUE(printer.EndDocument());
  EXPECT_TRUE(PdfText(dir.filePath("Checks.pdf")).contains("Again"));
}

TEST_F(PdfPrinterTest, AFailedDocumentLeavesNoFile) {
  // The data directory is gone: the document cannot be written at all.
  QtPrinter lost([] { return QStringLiteral("/nonexistent/kevo-data"); }, QtPrinter::Destination::kPdfFile);
  EXPECT_FALSE(lost.Print("X"));
  EXPECT_FALSE(QFileInfo::exists("/nonexistent/kevo-data/KEVO.pdf"));
}

TEST_F(PdfPrinterTest, MeasuresInTwipsOnThePage) {
  ASSERT_TRUE(printer.SetFont("Liberation Mono", 10, false, false));
  // A fixed-pitch font: "0" and "1" are one width; ten characters are ten
  // times one. Liberation Mono's advance is 0.6 em: 0.6 x 200 = 120 twips.
  int one = printer.TextWidth("0");
  EXPECT_EQ(printer.TextWidth("1"), one);
  EXPECT_NEAR(one, 120, 2);
  EXPECT_NEAR(printer.TextWidth("0123456789"), 1200, 10);
  ASSERT_TRUE(printer.SetFont("Liberation Serif", 10, false, false));
  EXPECT_GT(printer.TextWidth("W") - printer.TextWidth("i"), 5);
  // Letter paper, a quarter inch margin: 11 - 0.5 inches = 15120 twips high,
  // the margin 0.25 inch at the printer's resolution.
  EXPECT_NEAR(printer.PageHeight(), 15120, 2);
  EXPECT_EQ(printer.OffsetXPixels(), printer.ResolutionX() / 4);
  EXPECT_EQ(printer.OffsetYPixels(), printer.ResolutionX() / 4);
  EXPECT_FALSE(printer.FontNames().empty());
}

}  // namespace
}  // namespace kevo
