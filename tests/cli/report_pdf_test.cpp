#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <set>
#include <sstream>

#include "reports/layout_fixture.h"
#include "support/cli_run.h"

namespace kevo::testing {
namespace {

// What a command prints on standard output.
std::string Output(const std::string& command) {
  std::string out;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return out;
  char buf[4096];
  std::size_t n;
  while ((n = fread(buf, 1, sizeof buf, pipe)) > 0) out.append(buf, n);
  pclose(pipe);
  return out;
}

std::vector<std::string> Words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

// Whether some line of text holds these words in this order, side by side.
bool HasLine(const std::string& text, const std::vector<std::string>& words) {
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    const std::vector<std::string> have = Words(line);
    if (std::search(have.begin(), have.end(), words.begin(), words.end()) != have.end()) return true;
  }
  return false;
}

std::set<std::string> Entries(const test::TempDir& dir) {
  std::set<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(dir.path())) names.insert(e.path().filename().string());
  return names;
}

class ReportPdf : public LayoutTest {
 protected:
  void SetUp() override {
    LayoutTest::SetUp();
    ::setenv("LC_ALL", "C", 1);  // the short dates of the headings
  }
  const std::string ledger = " --report ledger --period quarter --ending 1995-05-15";
};

// The ledger of the quarter up to May 15th and the employee listing, as
// Save as PDF... prints them: the golden ledger's figures on its lines,
// every font embedded, nothing left beside the file.
TEST_F(ReportPdf, TheReportsPrintIntoTheFileWithTheirFontsEmbedded) {
  if (!KEVO_CLI_HAS_PDF) GTEST_SKIP() << "kevo-cli built without PDF output";
  const std::set<std::string> before = Entries(dir);
  const std::string pdf = dir.File("q2.pdf");
  const test::CliRun run = test::Cli("report " + dir.path() + ledger + " --report employees --format pdf --out " + pdf);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "") << "no notes of Qt's";
  std::set<std::string> after = before;
  after.insert("q2.pdf");
  EXPECT_EQ(Entries(dir), after);

  const std::string text = Output("pdftotext -layout " + pdf + " -");
  ASSERT_NE(text.find("PAYROLL LEDGER"), std::string::npos) << text;
  EXPECT_NE(text.find("EMPLOYEE LISTING"), std::string::npos) << text;
  EXPECT_NE(text.find('\f'), std::string::npos) << "the listing on a page of its own";
  // Adams: 1000.00 gross on 4/14 less 200.00 + 62.00 + 14.50 + 50.00 is
  // 673.50; his quarter 2000.00 gross and 1396.59 net; Cruz's advance EIC
  // of the quarter (30.00) in parentheses.
  const std::vector<std::vector<std::string>> lines = {
      {"ADAMS,", "ANN"}, {"111-22-3333"},    {"1000.00", "200.00", "62.00", "14.50", "50.00"},
      {"673.50"},        {"2000.00", "400.00", "74.41", "29.00", "100.00"},
      {"1396.59"},       {"(30.00)"},        {"DIAZ,", "DORA"},
  };
  for (const auto& line : lines) EXPECT_TRUE(HasLine(text, line)) << ::testing::PrintToString(line) << "\n" << text;

  // pdffonts: a heading of two lines, then one line a font, whose "emb"
  // column is the fifth from its end.
  std::istringstream fonts(Output("pdffonts " + pdf));
  std::vector<std::vector<std::string>> listed;
  for (std::string line; std::getline(fonts, line);) listed.push_back(Words(line));
  ASSERT_GT(listed.size(), 2u) << "no font listed";
  for (std::size_t i = 2; i < listed.size(); ++i) {
    ASSERT_GE(listed[i].size(), 6u);
    EXPECT_EQ(listed[i][listed[i].size() - 5], "yes") << ::testing::PrintToString(listed[i]);
  }
}

// Where pdftotext -bbox puts the first word of a PDF: its left and top
// edges in points.
std::pair<double, double> FirstWordAt(const std::string& pdf) {
  const std::string boxes = Output("pdftotext -bbox " + pdf + " -");
  const std::size_t word = boxes.find("<word ");
  if (word == std::string::npos) return {-1, -1};
  const auto value = [&](const std::string& name) {
    const std::size_t at = boxes.find(name + "=\"", word);
    return at == std::string::npos ? -1.0 : std::stod(boxes.substr(at + name.size() + 2));
  };
  return {value("xMin"), value("yMin")};
}

// The check alignment in kevo.ini moves the pre-printed form as the
// window's Save as PDF moves it: 50/100 inch left and 25/100 inch down is
// 36 points left and 18 points down; the plain-paper ledger stays.
TEST_F(ReportPdf, TheCheckAlignmentMovesTheFormsOnly) {
  if (!KEVO_CLI_HAS_PDF) GTEST_SKIP() << "kevo-cli built without PDF output";
  const auto print = [&](const std::string& report, const std::string& name) {
    const std::string pdf = dir.File(name);
    const test::CliRun run = test::Cli("report " + dir.path() + " --report " + report +
                                       " --period quarter --ending 1995-05-15 --format pdf --out " + pdf);
    EXPECT_EQ(run.status, 0) << run.err;
    return FirstWordAt(pdf);
  };
  const auto form = print("liability", "form.pdf");
  const auto plain = print("ledger", "plain.pdf");
  const std::string ini = "[CheckAlignment]\nLeft=50\nTop=-25\n";
  test::WriteBytes(dir.File("kevo.ini"), std::vector<std::uint8_t>(ini.begin(), ini.end()));
  const auto movedForm = print("liability", "form2.pdf");
  const auto movedPlain = print("ledger", "plain2.pdf");
  ASSERT_GT(form.first, 36.0);
  EXPECT_NEAR(movedForm.first, form.first - 36.0, 0.1);
  EXPECT_NEAR(movedForm.second, form.second + 18.0, 0.1);
  EXPECT_NEAR(movedPlain.first, plain.first, 0.01);
  EXPECT_NEAR(movedPlain.second, plain.second, 0.01);
}

// A choice that prints no page says so and leaves no file; a file that
// cannot be made is a failure.
TEST_F(ReportPdf, NothingPrintedOrNoPlaceWritesNoFile) {
  if (!KEVO_CLI_HAS_PDF) GTEST_SKIP() << "kevo-cli built without PDF output";
  test::TempDir empty;
  test::WriteBytes(empty.File("KEVO.EMP"), {});
  test::WriteBytes(empty.File("KEVO.PRC"), {});
  test::WriteRecords(empty.File("KEVO.CFG"), std::vector{test::SampleConfig()});
  const std::set<std::string> before = Entries(empty);
  const test::CliRun none = test::Cli("report " + empty.path() +
                                      " --report employees --period year --ending 1995-12-31 --format pdf --out " +
                                      empty.File("list.pdf"));
  EXPECT_EQ(none.status, 2);
  EXPECT_NE(none.err.find("There is nothing to print for this choice"), std::string::npos) << none.err;
  EXPECT_EQ(Entries(empty), before);

  const test::CliRun nowhere =
      test::Cli("report " + dir.path() + ledger + " --format pdf --out " + dir.File("no/such/dir/q2.pdf"));
  EXPECT_EQ(nowhere.status, 1);
  EXPECT_NE(nowhere.err.find("cannot write " + dir.File("no/such/dir/q2.pdf")), std::string::npos) << nowhere.err;
}

// What is refused, with the status of a wrong argument and one line naming
// it, before anything is written.
TEST_F(ReportPdf, RefusalsNameTheirReason) {
  // Last year's employee file, as a year's start leaves it, and a pipe.
  std::filesystem::copy_file(dir.File("KEVO.EMP"), dir.File("PRKEVO.EMP"));
  ASSERT_EQ(::mkfifo(dir.File("pipe").c_str(), 0600), 0);
  const auto employees = test::ReadBytes(dir.File("KEVO.EMP"));
  const std::string noPdf = "built without PDF output";
  const struct {
    std::string args;
    std::string message;
  } cases[] = {
      {ledger + " --format pdf", KEVO_CLI_HAS_PDF ? "--format pdf needs --out FILE" : noPdf},
      {ledger + " --format pdf --offsets 360,360 --out " + dir.File("q2.pdf"),
       KEVO_CLI_HAS_PDF ? "--offsets is not for --format pdf" : noPdf},
      {ledger + " --format pdf --out " + dir.File("KEVO.EMP"), KEVO_CLI_HAS_PDF ? "is a data file of" : noPdf},
      {ledger + " --format pdf --out " + dir.File("pipe"), KEVO_CLI_HAS_PDF ? "is not a regular file" : noPdf},
      {ledger + " --out " + dir.File("PRKEVO.EMP"), "is a data file of"},
      {ledger + " --format csv --out " + dir.File("PRKEVO.EMP"), "is a data file of"},
      {" --report checks --period period --ending 1995-05-05", "the checks are printed by the window program"},
  };
  for (const auto& c : cases) {
    const test::CliRun run = test::Cli("report " + dir.path() + c.args);
    EXPECT_EQ(run.status, 2) << c.args;
    EXPECT_EQ(run.out, "") << c.args;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << c.args << "\n" << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
  }
  EXPECT_EQ(test::ReadBytes(dir.File("KEVO.EMP")), employees);
  EXPECT_EQ(test::ReadBytes(dir.File("PRKEVO.EMP")), employees);
  EXPECT_FALSE(std::filesystem::exists(dir.File("q2.pdf")));
  EXPECT_TRUE(std::filesystem::is_fifo(dir.File("pipe")));
}

}  // namespace
}  // namespace kevo::testing
