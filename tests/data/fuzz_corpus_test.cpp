// Runs the fuzz targets' seed corpus through the same checks the fuzzers
// make, so every build tests them.

#include <gtest/gtest.h>

#include <filesystem>

#include "../../fuzz/fuzz_entries.h"
#include "fault_data_dir.h"

namespace kevo {
namespace {

namespace fs = std::filesystem;

std::vector<std::pair<std::string, fuzz::Bytes>> Seeds(const std::string& target) {
  std::vector<std::pair<std::string, fuzz::Bytes>> seeds;
  for (const auto& entry : fs::directory_iterator(fs::path(KEVO_TEST_SOURCE_DIR) / "../fuzz/corpus" / target)) {
    seeds.emplace_back(entry.path().filename(), testing::DataDir::Read(entry.path()));
  }
  std::sort(seeds.begin(), seeds.end());
  return seeds;
}

template <class Record>
void RunRecordSeeds(const std::string& target) {
  const auto seeds = Seeds(target);
  ASSERT_FALSE(seeds.empty()) << target;
  for (const auto& [name, bytes] : seeds) {
    EXPECT_EQ(fuzz::CheckRecordBytes<Record>(bytes.data(), bytes.size()), "") << target << "/" << name;
  }
}

TEST(FuzzCorpus, RecordSeedsRoundTrip) {
  RunRecordSeeds<EmployeeRecord>("employee_record");
  RunRecordSeeds<PaycheckRecord>("paycheck_record");
  RunRecordSeeds<ConfigRecord>("config_record");
}

TEST(FuzzCorpus, DirectorySeedsLoad) {
  const auto seeds = Seeds("load_data");
  ASSERT_FALSE(seeds.empty());
  for (const auto& [name, bytes] : seeds) {
    testing::DataDir dir;
    EXPECT_EQ(fuzz::CheckLoadDirectory(bytes.data(), bytes.size(), dir.Files().dir), "") << name;
  }
}

// The seed of an interrupted insertion carries a whole journal, so the
// fuzzer starts from a directory that the load rolls back.
TEST(FuzzCorpus, TheInterruptedSeedHoldsAWholeJournal) {
  const auto seeds = Seeds("load_data");
  const auto it = std::find_if(seeds.begin(), seeds.end(), [](const auto& s) { return s.first == "interrupted_insert"; });
  ASSERT_NE(it, seeds.end());
  const fuzz::DirectoryInput in = fuzz::SplitDirectory(it->second.data(), it->second.size());
  const auto restored = fuzz::RestoredPaychecks(in);
  ASSERT_TRUE(restored.has_value());
  EXPECT_EQ(restored->size(), 3 * PaycheckRecord::kSize);  // the three checks before the insertion
}

}  // namespace
}  // namespace kevo
