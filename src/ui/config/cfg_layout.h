#pragma once

#include <array>

namespace kevo::ui::cfg {

// The configuration window as designed, in twips. Controls inside Fr1 and
// Fr2 are placed relative to their frame.

constexpr int kLeft = (9600 - 9450) / 2;
constexpr int kWidth = 9450;
constexpr int kHeight = 6500;
constexpr int kHelpContext = 1045;
constexpr const char* kCaption = "Payroll Configuration";

struct Place {
  int left, top, width, height;
};

// Captions drawn on the window surface, each with its top left corner at x, y.
struct SurfaceCaption {
  int x, y;
  const char* text;
};
constexpr std::array<SurfaceCaption, 12> kSurfaceCaptions = {{
    {240, 270, "Employer Name 1"},
    {5760, 270, "Other Income No. 1"},
    {240, 630, "Employer Name 2"},
    {5760, 630, "Other Income No. 2"},
    {240, 990, "Employer Address"},
    {5760, 990, "Other Income No. 3"},
    {240, 1350, "Emp City, State & Zip"},
    {5760, 1350, "Check Type"},
    {240, 1710, "Federal ID Number"},
    {240, 2070, "State ID Number"},
    {5760, 2070, "Printer Font Name"},
    {240, 2430, "Pay Period"},
}};

enum class Frame { kNone, kFr1, kFr2 };

// Every control that takes the focus, one row per control (control arrays
// are written out, "Txt8_0" being Txt8(0)).
struct ControlLayout {
  const char* name;
  Frame frame;
  Place place;
  int tabIndex;
  int maxLength;  // 0: no limit
  int helpContext;
};

// The employer's texts Txt1..Txt6.
constexpr std::array<ControlLayout, 6> kEmployerBoxes = {{
    {"Txt1", Frame::kNone, {2040, 240, 3135, 285}, 0, 32, 1020},
    {"Txt2", Frame::kNone, {2040, 600, 3135, 285}, 1, 32, 1020},
    {"Txt3", Frame::kNone, {2040, 960, 3135, 285}, 2, 32, 1020},
    {"Txt4", Frame::kNone, {2040, 1320, 3135, 285}, 3, 32, 1020},
    {"Txt5", Frame::kNone, {2040, 1680, 1335, 285}, 4, 15, 1023},
    {"Txt6", Frame::kNone, {2040, 2040, 1335, 285}, 5, 15, 1023},
}};

constexpr ControlLayout kPeriodList = {"CboPeriod", Frame::kNone, {2040, 2400, 1695, 300}, 6, 0, 1036};

// The four deduction rows in Fr1: kind, limit, percent.
constexpr int kDeductionTop = 1680;
constexpr int kRowStep = 360;
constexpr Place kDeductionTypePlace = {120, kDeductionTop, 1455, 300};
constexpr Place kDeductionLimitPlace = {1800, kDeductionTop, 1000, 285};
constexpr Place kDeductionPercentPlace = {3000, kDeductionTop, 975, 285};
constexpr std::array<int, 4> kDeductionTypeTab = {7, 10, 13, 16};
constexpr std::array<int, 4> kDeductionLimitTab = {8, 11, 14, 17};
constexpr std::array<int, 4> kDeductionPercentTab = {9, 12, 15, 18};
constexpr int kDeductionMaxLength = 9;
constexpr int kDeductionHelp = 1014;

constexpr Place kOtherIncomePlace = {7440, 240, 1695, 300};  // LstOth(i): 360 lower each
constexpr std::array<int, 3> kOtherIncomeTab = {19, 20, 21};
constexpr int kOtherIncomeHelp = 1033;

constexpr ControlLayout kCheckTypeList = {"CkTypeBox", Frame::kNone, {7440, 1320, 1695, 300}, 22, 0, 1011};
constexpr ControlLayout kOvertimeBox = {"Ck1", Frame::kNone, {8880, 1740, 200, 200}, 23, 0, 1034};
constexpr ControlLayout kFontList = {"CboFont", Frame::kNone, {7200, 2040, 1935, 300}, 24, 0, 1043};

// The four ledger taxes in Fr2: name, limit, percent. Rows 2 and 3 go limit,
// name, percent in the tab order.
constexpr int kLedgerTop = 600;
constexpr Place kLedgerNamePlace = {120, kLedgerTop, 975, 285};
constexpr Place kLedgerLimitPlace = {1320, kLedgerTop, 975, 285};
constexpr Place kLedgerPercentPlace = {2520, kLedgerTop, 975, 285};
constexpr std::array<int, 4> kLedgerNameTab = {25, 28, 32, 35};
constexpr std::array<int, 4> kLedgerLimitTab = {26, 29, 31, 34};
constexpr std::array<int, 4> kLedgerPercentTab = {27, 30, 33, 36};
constexpr int kLedgerHelp = 1013;

struct ButtonLayout {
  const char* name;
  const char* caption;
  Place place;
  int tabIndex;
  int helpContext;  // 0: none of its own
};
constexpr std::array<ButtonLayout, 3> kButtons = {{
    {"CmdSave", "&Save", {5520, 3360, 855, 375}, 37, 0},
    {"CmdCancel", "&Cancel", {6360, 3360, 855, 375}, 38, 0},
    {"CmdHelp", "Help", {7200, 3360, 855, 375}, 39, 1045},
}};

struct FrameLayout {
  const char* name;
  const char* caption;
  Place place;
  int helpContext;
};
constexpr FrameLayout kFr1 = {"Fr1", "Deductions From Each Paycheck", {240, 2880, 4095, 3135}, 1014};
constexpr FrameLayout kFr2 = {"Fr2", "Taxes Calculated on Ledger", {5520, 3960, 3615, 2055}, 1013};

// Labels; those in a frame are relative to it. An empty text is filled when
// the window loads.
struct LabelLayout {
  const char* name;
  Frame frame;
  Place place;
  const char* text;
};
constexpr int kLabelHeight = 255;
constexpr int kFr1LabelWidth = 3855;
constexpr int kFr2LabelWidth = 3375;
constexpr std::array<LabelLayout, 6> kLabels = {{
    {"LblOT", Frame::kNone, {5760, 1710, 3375, 255}, "Overtime Calculated As Excess?"},
    {"LblB", Frame::kFr1, {120, 360, kFr1LabelWidth, kLabelHeight},
     "Deduction                     Limit                     Percent "},
    {"LblC", Frame::kFr1, {120, 600, kFr1LabelWidth, kLabelHeight}, "Fed WH                 No Limit         Internal"},
    {"LblD", Frame::kFr1, {120, 960, kFr1LabelWidth, kLabelHeight}, ""},
    {"LblE", Frame::kFr1, {120, 1320, kFr1LabelWidth, kLabelHeight}, ""},
    {"LblA", Frame::kFr2, {120, 360, kFr2LabelWidth, kLabelHeight},
     "Deduction           Limit                   Percent  "},
}};

// Boxes that select their whole text when they get the focus.
constexpr int kSelectAllLength = 99;

}  // namespace kevo::ui::cfg
