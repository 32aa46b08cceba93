// A child process works on the data through the core and is killed with
// SIGKILL at a random moment; the next load must find the paycheck file
// exactly as it was before or after the operation that was running.
//
// The expected files come from a model of the file written here: live checks
// sorted by date, then check number as text; a new check goes behind the
// checks it does not precede; an edited check that moves lands behind what
// it follows or in front of what it precedes; a deletion leaves a free slot
// at the end that copies the last record with date -1.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <random>
#include <thread>

#include "data/payroll_data.h"
#include "data/record_change.h"
#include "fault_data_dir.h"

namespace kevo {
namespace {

using testing::Bytes;
using testing::DataDir;

constexpr int kEmployees = 3;
constexpr int kStartChecks = 120;
constexpr int kOperations = 60;

struct Op {
  enum Kind { kAdd, kEdit, kDelete, kSsn } kind = kAdd;
  int position = 0;  // edit, delete
  int employee = 1;  // add, edit, ssn
  PaycheckRecord record;
  std::int32_t newSsn = 0;
};

class Model {
 public:
  std::vector<PaycheckRecord> slots;  // every record of the file, live ones first
  int count = 0;
  std::array<std::int32_t, kEmployees + 1> ssn{};

  Bytes File() const { return testing::FileOf(slots); }

  void Apply(const Op& op) {
    std::vector<PaycheckRecord> live(slots.begin(), slots.begin() + count);
    std::vector<PaycheckRecord> rest(slots.begin() + count, slots.end());
    PaycheckRecord r = op.record;
    r.SSN = ssn[static_cast<std::size_t>(op.employee)];
    switch (op.kind) {
      case Op::kAdd:
        live.insert(std::upper_bound(live.begin(), live.end(), r, PaycheckPrecedes), r);
        if (!rest.empty()) rest.erase(rest.begin());
        break;
      case Op::kEdit: {
        const auto p = static_cast<std::size_t>(op.position - 1);
        const bool towardsEnd = p + 1 < live.size() && PaycheckPrecedes(live[p + 1], r);
        const bool towardsStart = p > 0 && PaycheckPrecedes(r, live[p - 1]);
        live.erase(live.begin() + static_cast<std::ptrdiff_t>(p));
        auto at = live.begin() + static_cast<std::ptrdiff_t>(p);
        if (towardsEnd) at = std::lower_bound(live.begin(), live.end(), r, PaycheckPrecedes);
        else if (towardsStart) at = std::upper_bound(live.begin(), live.end(), r, PaycheckPrecedes);
        live.insert(at, r);
        break;
      }
      case Op::kDelete: {
        PaycheckRecord freed = live.back();
        freed.CheckDate = PaycheckRecord::kFreeSlot;
        live.erase(live.begin() + op.position - 1);
        rest.insert(rest.begin(), freed);
        break;
      }
      case Op::kSsn: {
        const std::int32_t old = ssn[static_cast<std::size_t>(op.employee)];
        for (PaycheckRecord& c : live) {
          if (c.SSN == old) c.SSN = op.newSsn;
        }
        ssn[static_cast<std::size_t>(op.employee)] = op.newSsn;
        break;
      }
    }
    count = static_cast<int>(live.size());
    slots = live;
    slots.insert(slots.end(), rest.begin(), rest.end());
  }
};

// Few dates and short check numbers, so that many checks share a date and
// the text order of check numbers ("10" before "9") decides.
PaycheckRecord RandomCheck(std::mt19937& rng) {
  const std::int32_t date = 35065 + 14 * static_cast<std::int32_t>(rng() % 6);
  return testing::Check(0, std::to_string(1 + rng() % 60), date, static_cast<std::int64_t>(rng() % 500000));
}

struct Scenario {
  Bytes employees;
  std::vector<Op> ops;
  std::vector<Bytes> states;  // states[k]: the paycheck file after k operations
};

Scenario MakeScenario(std::uint32_t seed) {
  std::mt19937 rng(seed);
  Scenario s;
  Model model;
  std::vector<EmployeeRecord> employees;
  for (int e = 1; e <= kEmployees; ++e) {
    model.ssn[static_cast<std::size_t>(e)] = 100000000 + e * 1111111;
    employees.push_back(testing::Employee("EMPLOYEE " + std::to_string(e), "E" + std::to_string(e),
                                          model.ssn[static_cast<std::size_t>(e)]));
  }
  s.employees = testing::FileOf(employees);
  for (int i = 0; i < kStartChecks; ++i) {
    Op add;
    add.employee = 1 + static_cast<int>(rng() % kEmployees);
    add.record = RandomCheck(rng);
    model.Apply(add);
  }
  s.states.push_back(model.File());
  for (int i = 0; i < kOperations; ++i) {
    Op op;
    const auto pick = rng() % 20;
    op.kind = model.count == 0 ? Op::kAdd
              : pick < 8       ? Op::kAdd
              : pick < 14      ? Op::kEdit
              : pick < 19      ? Op::kDelete
                               : Op::kSsn;
    op.employee = 1 + static_cast<int>(rng() % kEmployees);
    op.position = model.count > 0 ? 1 + static_cast<int>(rng() % static_cast<unsigned>(model.count)) : 0;
    op.record = RandomCheck(rng);
    op.newSsn = 200000000 + static_cast<std::int32_t>(rng() % 700000000);
    model.Apply(op);
    s.ops.push_back(op);
    s.states.push_back(model.File());
  }
  return s;
}

Status Run(PayrollData& data, const Op& op, std::array<std::int32_t, kEmployees + 1>& ssn) {
  data.CurrentEmployee = op.employee;
  EmployeeRecord employee = data.EmployeeTable(op.employee);
  employee.SSN = ssn[static_cast<std::size_t>(op.employee)];
  data.EmployeeTable.Replace(op.employee, employee);
  PaycheckRecord r = op.record;
  int position = op.position;
  switch (op.kind) {
    case Op::kAdd: return StorePaycheck(data, data.EmployeeTable(data.CurrentEmployee).SSN, r, true, position);
    case Op::kEdit: return StorePaycheck(data, data.EmployeeTable(data.CurrentEmployee).SSN, r, false, position);
    case Op::kDelete: return DeletePaycheck(data, position);
    case Op::kSsn: {
      Status s = ChangePaycheckSsn(data, ssn[static_cast<std::size_t>(op.employee)], op.newSsn);
      ssn[static_cast<std::size_t>(op.employee)] = op.newSsn;
      return s;
    }
  }
  return Status::Ok();
}

struct ChildRun {
  bool ready = false;   // the child wrote its ready mark
  int reported = 0;     // bytes the child wrote after its ready mark
  bool finished = false;  // it ran to its end before the kill
};

// When to kill a child: after it reported `afterSteps` finished steps, and
// then `fraction` of the time one step takes. The time of a step is measured
// on the child's own steps, so the kill falls inside the run however loaded
// the machine is; `pace` stands in when there is no step to measure.
struct KillPlan {
  bool kill = true;
  int afterSteps = 0;
  double fraction = 0;
  std::chrono::microseconds pace{0};
};

// Forks `work`, which writes one ready byte, then one byte per finished step.
ChildRun RunChild(const std::function<void(int)>& work, const KillPlan& plan) {
  int fds[2];
  if (::pipe(fds) != 0) std::abort();
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::close(fds[0]);
    work(fds[1]);
    ::_exit(0);
  }
  ::close(fds[1]);
  char mark;
  ChildRun run;
  run.ready = ::read(fds[0], &mark, 1) == 1;
  if (run.ready && plan.kill) {
    const auto begin = std::chrono::steady_clock::now();
    while (run.reported < plan.afterSteps && ::read(fds[0], &mark, 1) == 1) ++run.reported;
    const auto pace = run.reported > 0 ? std::chrono::duration_cast<std::chrono::microseconds>(
                                             (std::chrono::steady_clock::now() - begin) / run.reported)
                                       : plan.pace;
    std::this_thread::sleep_for(std::chrono::duration_cast<std::chrono::microseconds>(pace * plan.fraction));
    ::kill(pid, SIGKILL);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  run.finished = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  char buf[256];
  ssize_t n;
  while ((n = ::read(fds[0], buf, sizeof buf)) > 0) run.reported += static_cast<int>(n);
  ::close(fds[0]);
  return run;
}

void Report(int fd) {
  const char mark = '.';
  if (::write(fd, &mark, 1) != 1) ::_exit(4);
}

// The ways a change reaches the file, taken in turn by the trials: by the
// share of the file it moves (this small file has no minimum), through the
// journal only, and as a new file beside the old one only.
constexpr RewritePolicy kPolicies[] = {{kRewriteBySize.share, 0}, kRewriteNever, kRewriteAlways};

void ChildWork(const DataFiles& files, const Scenario& s, RewritePolicy policy, int fd) {
  PayrollData data;
  data.files = files;
  data.Rewrite = policy;
  if (!LoadData(data).ok()) ::_exit(2);
  std::array<std::int32_t, kEmployees + 1> ssn{};
  for (int e = 1; e <= kEmployees; ++e) ssn[static_cast<std::size_t>(e)] = data.EmployeeTable(e).SSN;
  Report(fd);
  for (const Op& op : s.ops) {
    if (!Run(data, op, ssn).ok()) ::_exit(3);
    Report(fd);
  }
}

void RecoveryWork(const DataFiles& files, int fd) {
  Report(fd);
  PayrollData data;
  data.files = files;
  if (!LoadData(data).ok()) ::_exit(2);
}

int Trials() {
  const char* asked = std::getenv("KEVO_CRASH_TRIALS");
  const int n = asked ? std::atoi(asked) : 0;
  return n > 0 ? n : 200;
}

void Prepare(const DataFiles& files, const Scenario& s) {
  DataDir::Write(files.Employees(), s.employees);
  DataDir::Write(files.Paychecks(), s.states[0]);
  DataDir::Write(files.Config(), {});
}

TEST(CrashTest, AKilledChangeLeavesTheFileBeforeOrAfterIt) {
  const std::string parent = testing::CrashDirParent();
  for (RewritePolicy policy : kPolicies) {
    // Uninterrupted, the core and the model agree on every byte.
    DataDir dir(parent);
    const Scenario s = MakeScenario(1000u);
    Prepare(dir.Files(), s);
    KillPlan never;
    never.kill = false;
    const ChildRun run = RunChild([&](int fd) { ChildWork(dir.Files(), s, policy, fd); }, never);
    ASSERT_TRUE(run.finished);
    ASSERT_EQ(run.reported, kOperations);
    EXPECT_EQ(DataDir::Read(dir.Files().Paychecks()), s.states.back());
  }

  std::mt19937 rng(20261220);
  int interrupted = 0;
  const int trials = Trials();
  // On a loaded machine a kill can come late and miss more runs; trials go
  // on (up to four times as many) until enough kills have landed inside.
  for (int trial = 0; trial < trials || (interrupted <= trials / 2 && trial < 4 * trials); ++trial) {
    SCOPED_TRACE("trial " + std::to_string(trial));
    DataDir dir(parent);
    const DataFiles& files = dir.Files();
    const Scenario s = MakeScenario(static_cast<std::uint32_t>(trial));
    Prepare(files, s);
    KillPlan plan;
    plan.afterSteps = static_cast<int>(rng() % kOperations);
    plan.fraction = static_cast<double>(rng() % 1000) / 1000.0 * 1.5;
    plan.pace = std::chrono::microseconds(100);
    const RewritePolicy policy = kPolicies[trial % 3];
    const ChildRun run = RunChild([&](int fd) { ChildWork(files, s, policy, fd); }, plan);
    ASSERT_TRUE(run.ready) << "the child did not load the data";
    const int done = run.reported;
    if (run.finished) {
      ASSERT_EQ(done, kOperations);
    } else {
      ++interrupted;
    }

    // Every fourth time the recovery itself is killed once at random too.
    if (trial % 4 == 3 && DataDir::Exists(files.Journal())) {
      KillPlan during;
      during.fraction = static_cast<double>(rng() % 1000) / 1000.0;
      during.pace = std::chrono::microseconds(300);
      RunChild([&](int fd) { RecoveryWork(files, fd); }, during);
    }

    PayrollData data;
    data.files = files;
    const Status loaded = LoadData(data);
    ASSERT_TRUE(loaded.ok()) << loaded.message();
    EXPECT_FALSE(DataDir::Exists(files.Journal()));
    EXPECT_FALSE(DataDir::Exists(RewritePathOf(files.Paychecks())));
    Bytes file = DataDir::Read(files.Paychecks());
    // An append cut short leaves less than a record, which no count includes.
    file.resize(file.size() - file.size() % PaycheckRecord::kSize);
    const bool before = file == s.states[static_cast<std::size_t>(done)];
    const bool after = done < kOperations && file == s.states[static_cast<std::size_t>(done) + 1];
    ASSERT_TRUE(before || after) << done << " operations had finished";

    // The index the load built mirrors the records, all sorted, none twice.
    for (int k = 1; k <= data.PaycheckCount(); ++k) {
      PaycheckRecord r;
      ASSERT_TRUE(ReadPaycheck(data, k, r).ok());
      EXPECT_EQ(data.PaycheckIndex(k), (PaycheckIndexEntry{r.SSN, r.CheckDate}));
      if (k > 1) {
        PaycheckRecord previous;
        ASSERT_TRUE(ReadPaycheck(data, k - 1, previous).ok());
        EXPECT_FALSE(PaycheckPrecedes(r, previous)) << "record " << k;
      }
    }
  }
  // The kills have to land inside the run for the test to mean anything;
  // only one drawn late in the last operation may miss it.
  EXPECT_GT(interrupted, trials / 2);
}

}  // namespace
}  // namespace kevo
