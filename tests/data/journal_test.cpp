/*
 * Checks the paycheck journal at two levels: the byte format that EncodeJournal writes and
 * DecodeJournal accepts, and what LoadData does when it finds a journal beside the paycheck file.
 * The format tests work on a small image in memory. The recovery tests lay out a directory as an
 * interrupted change would leave it, load it, and then compare the paycheck file and the journal
 * with what was there before.
 */
#include <gtest/gtest.h>

#include "data/journal.h"
#include "data/payroll_data.h"
#include "fault_data_dir.h"

namespace kevo {
namespace {

using testing::Bytes;
using testing::Check;
using testing::DataDir;

// A valid image: the saved bytes cover 121 to 123, inside the old length of 363.
JournalImage SmallImage() {
  JournalImage image;
  image.fileLength = 363;  // three paycheck records
  image.offset = 121;      // from record 2
  image.bytes = {1, 2, 3};
  return image;
}

TEST(JournalFormat, HeaderFieldsAreLittleEndianAndTheSavedBytesFollow) {
  const Bytes bytes = EncodeJournal(SmallImage());
  // A header of 40 bytes comes first, then the saved bytes unchanged.
  ASSERT_EQ(bytes.size(), 40u + 3u);
  EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 8), (Bytes{'K', 'E', 'V', 'O', 'P', 'R', 'J', 1}));
  // 363 = 0x016B, 121 = 0x79.
  EXPECT_EQ(Bytes(bytes.begin() + 8, bytes.begin() + 16), (Bytes{0x6B, 0x01, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(Bytes(bytes.begin() + 16, bytes.begin() + 24), (Bytes{0x79, 0, 0, 0, 0, 0, 0, 0}));
  // The third number is the count of saved bytes, here 3.
  EXPECT_EQ(Bytes(bytes.begin() + 24, bytes.begin() + 32), (Bytes{3, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(Bytes(bytes.begin() + 40, bytes.end()), (Bytes{1, 2, 3}));
  JournalImage back;
  ASSERT_TRUE(DecodeJournal(bytes, back));
  EXPECT_EQ(back, SmallImage());
}

TEST(JournalFormat, EveryCutAndEveryChangedByteIsTorn) {
  const Bytes whole = EncodeJournal(SmallImage());
  JournalImage ignored;
  // Runs from the empty journal up to one byte short of the whole.
  for (std::size_t n = 0; n < whole.size(); ++n) {
    EXPECT_FALSE(DecodeJournal(std::span(whole).first(n), ignored)) << "cut at " << n;
  }
  for (std::size_t i = 0; i < whole.size(); ++i) {
    Bytes changed = whole;
    // Flipping one bit makes the byte differ whatever its value, so header and saved bytes are
    // both covered.
    changed[i] ^= 0x10;
    EXPECT_FALSE(DecodeJournal(changed, ignored)) << "byte " << i;
  }
  Bytes zeroTail = whole;
  // The header and the length stay right and only the saved bytes differ, so a check of lengths
  // alone would accept this journal.
  std::fill(zeroTail.begin() + 40, zeroTail.end(), 0);
  EXPECT_FALSE(DecodeJournal(zeroTail, ignored));
}

TEST(JournalFormat, SavedBytesMustLieInsideTheOldFile) {
  JournalImage image = SmallImage();
  // The saved bytes would end at 124, one past the old length of 123.
  image.fileLength = 123;  // 121 + 3 reaches past it
  JournalImage ignored;
  EXPECT_FALSE(DecodeJournal(EncodeJournal(image), ignored));
}

constexpr std::int32_t kAnn = 123456789;

// A client whose insertion of a check in front was cut off after the move:
// the file holds the new bytes, the journal the old ones.
struct Interrupted {
  DataDir dir;
  Bytes oldChecks;
  Bytes newChecks;
  // Builds the state just after the move: the file has grown from two records (242 bytes) to three
  // (363), and the journal holds all that is needed to get back to two.
  Interrupted() {
    const DataFiles& f = dir.Files();
    DataDir::Write(f.Employees(), testing::FileOf(std::vector<EmployeeRecord>{testing::Employee("ANN", "A", kAnn)}));
    DataDir::Write(f.Config(), {});
    oldChecks = testing::FileOf(std::vector<PaycheckRecord>{Check(kAnn, "1", 35079, 1000), Check(kAnn, "2", 35093, 1000)});
    newChecks = testing::FileOf(std::vector<PaycheckRecord>{Check(kAnn, "3", 35065, 500), Check(kAnn, "1", 35079, 1000),
                                                            Check(kAnn, "2", 35093, 1000)});
    DataDir::Write(f.Paychecks(), newChecks);
    JournalImage image;
    image.fileLength = static_cast<std::int64_t>(oldChecks.size());
    // An insertion in front moves every record, so the saved bytes start at 0 and are the whole
    // old file.
    image.offset = 0;
    image.bytes = oldChecks;
    DataDir::Write(f.Journal(), EncodeJournal(image));
  }
  const DataFiles& Files() const { return dir.Files(); }
};

TEST(JournalRecovery, LoadPutsTheOldBytesBackAndRemovesTheJournal) {
  Interrupted client;
  PayrollData data;
  data.files = client.Files();
  ASSERT_TRUE(LoadData(data).ok());
  EXPECT_EQ(DataDir::Read(client.Files().Paychecks()), client.oldChecks);
  EXPECT_FALSE(DataDir::Exists(client.Files().Journal()));
  EXPECT_EQ(data.PaycheckCount(), 2);
  // Record 1 is the check dated 35079 again, not the inserted one dated 35065.
  EXPECT_EQ(data.PaycheckIndex(1), (PaycheckIndexEntry{kAnn, 35079}));
}

TEST(JournalRecovery, ReadOnlyLoadRefusesAnUnfinishedChangeAndTouchesNothing) {
  Interrupted client;
  const Bytes journal = DataDir::Read(client.Files().Journal());
  PayrollData data;
  data.files = client.Files();
  LoadOptions readOnly;
  readOnly.readOnly = true;
  const Status s = LoadData(data, readOnly);
  EXPECT_EQ(s.code(), StatusCode::kUnfinished);
  EXPECT_NE(s.message().find("unfinished change"), std::string::npos) << s.message();
  // The half-made change stays as it was, so a later load that may write can still roll it back.
  EXPECT_EQ(DataDir::Read(client.Files().Paychecks()), client.newChecks);
  EXPECT_EQ(DataDir::Read(client.Files().Journal()), journal);
}

TEST(JournalRecovery, ATornJournalMeansTheChangeNeverBegan) {
  for (bool readOnly : {false, true}) {
    SCOPED_TRACE(readOnly ? "read-only" : "read-write");
    Interrupted client;
    // The change never began: the file still holds the old bytes, the
    // journal's own write was cut off.
    DataDir::Write(client.Files().Paychecks(), client.oldChecks);
    Bytes torn = DataDir::Read(client.Files().Journal());
    // Any cut will do, since a journal that is not whole does not decode.
    torn.resize(torn.size() - 7);
    DataDir::Write(client.Files().Journal(), torn);
    PayrollData data;
    data.files = client.Files();
    LoadOptions options;
    options.readOnly = readOnly;
    ASSERT_TRUE(LoadData(data, options).ok());
    EXPECT_EQ(data.PaycheckCount(), 2);
    EXPECT_EQ(DataDir::Read(client.Files().Paychecks()), client.oldChecks);
    // Only a load that may write removes it.
    EXPECT_EQ(DataDir::Exists(client.Files().Journal()), readOnly);
  }
}

TEST(JournalRecovery, AJournalForALongerFileIsRefused) {
  Interrupted client;
  // Someone put a shorter paycheck file in place (one record).
  const Bytes shorter(client.oldChecks.begin(), client.oldChecks.begin() + PaycheckRecord::kSize);
  // The journal speaks of 242 bytes and the file now has 121. Putting the old bytes back could
  // destroy a file the journal does not belong to, so the load stops and leaves both in place.
  DataDir::Write(client.Files().Paychecks(), shorter);
  PayrollData data;
  data.files = client.Files();
  EXPECT_EQ(LoadData(data).code(), StatusCode::kUnreadable);
  EXPECT_EQ(DataDir::Read(client.Files().Paychecks()), shorter);
  EXPECT_TRUE(DataDir::Exists(client.Files().Journal()));
}

TEST(JournalRecovery, AJournalWithoutItsPaycheckFileIsRefused) {
  Interrupted client;
  std::filesystem::remove(client.Files().Paychecks());
  PayrollData data;
  data.files = client.Files();
  EXPECT_EQ(LoadData(data).code(), StatusCode::kUnreadable);
  // The refusal comes before a missing paycheck file would be created empty, as an ordinary load
  // does.
  EXPECT_FALSE(DataDir::Exists(client.Files().Paychecks()));
  EXPECT_TRUE(DataDir::Exists(client.Files().Journal()));
}

// The journal of a copy that is still at work is not ours to roll back.
TEST(JournalRecovery, ASecondCopyLeavesTheJournalOfTheFirstAlone) {
  DataDir dir;
  const DataFiles& f = dir.Files();
  DataDir::Write(f.Paychecks(), testing::FileOf(std::vector<PaycheckRecord>{Check(kAnn, "1", 35079, 1000)}));
  PayrollData first;
  first.files = f;
  // From here on first holds the paycheck file open, which is what makes the second load report
  // kInUse.
  ASSERT_TRUE(LoadData(first).ok());
  JournalImage image;
  image.fileLength = PaycheckRecord::kSize;
  // The saved bytes are zeros, unlike the check in the file, so a rollback by the second load
  // would show in the comparison below.
  image.bytes = Bytes(PaycheckRecord::kSize, 0);
  DataDir::Write(f.Journal(), EncodeJournal(image));
  const Bytes checks = DataDir::Read(f.Paychecks());

  PayrollData second;
  second.files = f;
  EXPECT_EQ(LoadData(second).code(), StatusCode::kInUse);
  EXPECT_EQ(DataDir::Read(f.Paychecks()), checks);
  EXPECT_TRUE(DataDir::Exists(f.Journal()));
}

}  // namespace
}  // namespace kevo
