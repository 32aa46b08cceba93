#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <cstdio>
#include <filesystem>
#include <random>
#include <vector>
#include <nlohmann/json.hpp>

#include "data/payroll_data.h"
#include "support/data_builders.h"
#include "support/cli_run.h"
#include "support/temp_dir.h"

namespace kevo {
namespace {

using test::TempDir;

using test::Cli;
using test::CliRun;

std::vector<std::uint8_t> Le32(std::int32_t v) {
  std::vector<std::uint8_t> b(4);
  std::memcpy(b.data(), &v, 4);
  return b;
}

TEST(Dump, ReadsAHandWrittenDirectory) {
  TempDir dir;
  // One employee and one paycheck laid out byte by byte from the record
  // layouts, not through the encoder.
  std::vector<std::uint8_t> emp(193, ' ');
  const std::string name = "Ann O'Neil";
  std::copy(name.begin(), name.end(), emp.begin());
  std::string city = "K\xf6ln";  // Windows-1252 o-umlaut
  std::copy(city.begin(), city.end(), emp.begin() + 64);
  auto put = [](std::vector<std::uint8_t>& rec, std::size_t at, const std::vector<std::uint8_t>& bytes) {
    std::copy(bytes.begin(), bytes.end(), rec.begin() + static_cast<std::ptrdiff_t>(at));
  };
  put(emp, 106, Le32(123456789));
  put(emp, 110, {0x00, 0x00, 0xe8, 0x40});  // 7.25
  put(emp, 114, {'M'});
  put(emp, 115, {0x02, 0x00});
  put(emp, 117, {0xff, 0xff});  // department -1
  put(emp, 165, {0xcd, 0xcc, 0xcc, 0x3d});  // 0.1f
  put(emp, 169, {0xca, 0xf2, 0x49, 0x71});  // 1e30f
  put(emp, 185, {0x0c, 0x81, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff});  // -32500 = -3.2500
  test::WriteBytes(dir.File("KEVO.EMP"), emp);

  std::vector<std::uint8_t> chk(121, 0);
  put(chk, 0, Le32(123456789));
  put(chk, 4, {'1', '0', '0', '1', ' '});
  put(chk, 9, {0x07, 0x89, 0x00, 0x00});
  put(chk, 17, {0x00, 0x00, 0x00, 0x80});  // -0.0f: sign bit only
  put(chk, 49, {0x00, 0x61, 0xbc, 0x00, 0x00, 0x00, 0x00, 0x00});  // 1234.56
  test::WriteBytes(dir.File("KEVO.PRC"), chk);

  const CliRun run = Cli("dump " + dir.path());
  ASSERT_EQ(run.status, 0) << run.err;
  const auto j = nlohmann::json::parse(run.out);
  EXPECT_EQ(j["EmployeeCount"], 1);
  EXPECT_EQ(j["PaycheckCount"], 1);
  EXPECT_EQ(j["PaycheckCapacity"], 501);
  const auto& e = j["employees"][0];
  EXPECT_EQ(e["Name"], "Ann O'Neil");
  EXPECT_EQ(e["CityStateZip"], "Köln");
  EXPECT_EQ(e["SSN"], 123456789);
  EXPECT_EQ(e["Status"], "M");
  EXPECT_EQ(e["Dependents"], 2);
  EXPECT_EQ(e["Department"], -1);
  // Shortest float text: the dump's bytes, not a double's 17 digits.
  EXPECT_NE(run.out.find("\"PayRate\": 7.25"), std::string::npos);
  EXPECT_NE(run.out.find("\"ExtraFedWh\": 0.1"), std::string::npos);
  EXPECT_NE(run.out.find("\"ExtraStateWh\": 1e+30"), std::string::npos);
  // 0 would read back as +0.0f, another float.
  EXPECT_NE(run.out.find("\"TotalHours\": -0.0"), std::string::npos);
  EXPECT_EQ(e["Reserved2"], "-3.2500");
  const auto& p = j["paychecks"][0];
  EXPECT_EQ(p["record"], 1);
  EXPECT_EQ(p["CheckNo"], "1001");
  EXPECT_EQ(p["CheckDate"], 35079);
  ASSERT_EQ(p["Amount"].size(), 9u);
  EXPECT_EQ(p["Amount"][0], "1234.5600");
  EXPECT_EQ(p["Amount"][8], "0.0000");
  EXPECT_EQ(p["OtherIncome"].size(), 4u);
  // A missing configuration is the empty one, with its defaults, and
  // nothing was created.
  EXPECT_EQ(j["config"]["PayPeriods"], 26);
  EXPECT_EQ(j["config"]["CheckType"], 4);
  EXPECT_EQ(j["config"]["LedgerTaxName"].size(), 4u);
  EXPECT_FALSE(std::filesystem::exists(dir.File("KEVO.CFG")));
}

TEST(Dump, ReadsWhatTheCoreWroteAndChangesNothing) {
  TempDir dir;
  ASSERT_EQ(Cli("sample " + dir.path()).status, 0);
  const auto before = test::ReadBytes(dir.File("KEVO.EMP"));
  const CliRun run = Cli("dump " + dir.path());
  ASSERT_EQ(run.status, 0) << run.err;
  const auto j = nlohmann::json::parse(run.out);
  ASSERT_GE(j["EmployeeCount"].get<int>(), 5);
  // The table is kept in sorting-code order.
  for (std::size_t i = 1; i < j["employees"].size(); ++i) {
    EXPECT_LT(j["employees"][i - 1]["SortCode"].get<std::string>(), j["employees"][i]["SortCode"].get<std::string>());
  }
  EXPECT_EQ(j["config"]["EmployerName1"], "Acme Plumbing & Heating");
  EXPECT_EQ(test::ReadBytes(dir.File("KEVO.EMP")), before);
}

// A directory without data files is most likely the wrong one (or the
// wrong --name): no empty client is made up for it.
TEST(Dump, EmptyDirectorySaysItHoldsNoDataFilesAndCreatesNothing) {
  TempDir dir;
  const CliRun run = Cli("dump " + dir.path());
  EXPECT_EQ(run.status, 1);
  EXPECT_TRUE(run.out.empty());
  EXPECT_EQ(run.err, "kevo-cli: " + dir.path() + " holds no data files (KEVO.EMP, KEVO.PRC, KEVO.CFG)\n");
  EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

// The dump is written piece by piece; its text must be exactly what
// nlohmann's dump(1) makes of the same tree, also for records of arbitrary
// bytes: control characters, quotes and backslashes in text, every kind of
// float (integral, tiny, huge, negative zero, NaN), every Currency. More
// paychecks than one block of reading, so the blocks join up too.
TEST(Dump, StreamedTextIsTheLayoutOfTheSameTree) {
  TempDir dir;
  std::mt19937 rng(18);
  auto randomBytes = [&](std::size_t n) {
    std::vector<std::uint8_t> bytes(n);
    for (auto& b : bytes) b = static_cast<std::uint8_t>(rng());
    return bytes;
  };
  std::vector<std::uint8_t> employees;
  for (int i = 0; i < 40; ++i) {
    const auto rec = randomBytes(EmployeeRecord::kSize);
    employees.insert(employees.end(), rec.begin(), rec.end());
  }
  std::vector<std::uint8_t> paychecks;
  for (int i = 0; i < 2100; ++i) {
    auto rec = randomBytes(PaycheckRecord::kSize);
    const std::int32_t date = 35000 + i;  // no free slot: every record is counted
    std::memcpy(rec.data() + FieldOffset<PaycheckRecord>("CheckDate"), &date, sizeof date);
    // Floats that look like integers, and small ones, besides random bits.
    const float kinds[] = {80.0f, 0.1f, -0.0f, 1e10f, 12.345f, 3.0e-7f, 99999.0f, 100000.0f, -12.0f, 10000.0f};
    std::memcpy(rec.data() + FieldOffset<PaycheckRecord>("TotalHours"), &kinds[i % 10], sizeof(float));
    paychecks.insert(paychecks.end(), rec.begin(), rec.end());
  }
  test::WriteBytes(dir.File("KEVO.EMP"), employees);
  test::WriteBytes(dir.File("KEVO.PRC"), paychecks);
  test::WriteBytes(dir.File("KEVO.CFG"), randomBytes(ConfigRecord::kSize));

  const CliRun run = Cli("dump " + dir.path());
  ASSERT_EQ(run.status, 0) << run.err;
  const auto tree = nlohmann::ordered_json::parse(run.out);
  ASSERT_EQ(tree["paychecks"].size(), 2100u);
  EXPECT_EQ(tree["paychecks"][2099]["record"], 2100);
  EXPECT_TRUE(tree.dump(1) + "\n" == run.out);
}

TEST(Dump, NamesFilesFromTheNameOption) {
  TempDir dir;
  ASSERT_EQ(Cli("--name acme sample " + dir.path()).status, 0);
  EXPECT_TRUE(std::filesystem::exists(dir.File("ACME.EMP")));
  const CliRun run = Cli("dump --name ACME " + dir.path());
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_GE(nlohmann::json::parse(run.out)["EmployeeCount"].get<int>(), 5);
  const CliRun mistyped = Cli("dump --name ACNE " + dir.path());
  EXPECT_EQ(mistyped.status, 1);
  EXPECT_TRUE(mistyped.out.empty());
  EXPECT_NE(mistyped.err.find("holds no data files (ACNE.EMP"), std::string::npos) << mistyped.err;
  EXPECT_EQ(Cli("dump " + dir.path()).status, 1);
}

TEST(Dump, FailsClearlyOnBadArgumentsAndWhileInUse) {
  TempDir dir;
  struct Case {
    std::string args;
    int status;
  };
  std::vector<Case> cases = {{"dump", 2},
                             {"dump " + dir.path() + " extra", 2},
                             {"dump " + dir.File("missing"), 1},
                             {"--name ../x dump " + dir.path(), 2},
                             {"frobnicate " + dir.path(), 2},
                             {"", 2}};
  // A dump that cannot be written out is no success.
  TempDir client;
  ASSERT_EQ(Cli("sample " + client.path()).status, 0);
  if (std::filesystem::exists("/dev/full")) cases.push_back({"dump " + client.path() + " >/dev/full", 1});
  for (const Case& c : cases) {
    const CliRun run = Cli(c.args);
    EXPECT_EQ(run.status, c.status) << c.args;
    EXPECT_TRUE(run.out.empty()) << c.args;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << c.args << ": " << run.err;
  }

  PayrollData holder = test::DataIn(dir);
  ASSERT_TRUE(LoadData(holder).ok());
  const CliRun run = Cli("dump " + dir.path());
  EXPECT_EQ(run.status, 3);
  EXPECT_EQ(run.err, "Data already in use.\n");
  EXPECT_TRUE(run.out.empty());
}

}  // namespace
}  // namespace kevo
