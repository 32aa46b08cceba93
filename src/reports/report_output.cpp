#include "reports/report_output.h"

#include <fcntl.h>

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>

#include "data/cp1252.h"
#include "reports/report_error.h"

namespace kevo {

namespace {

constexpr std::size_t kBufferSize = 64 * 1024;
constexpr const char* kLineEnd = "\r\n";
constexpr int kOverflowShift = 900;  // where the overflow marker starts, left of x
const Currency kLargestAmount = Currency::FromCents(9999999999);
constexpr const char* kFallbackFont = "Courier New";

int ColumnOf(int x) { return x <= 0 ? 0 : x / TwipsPerColumn; }

std::size_t Characters(const std::string& utf8) {
  std::size_t n = 0;
  for (char c : utf8)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
  return n;
}

}  // namespace

namespace {

// ReportAmountText into buf, which holds 32 characters; returns its length.
// A report prints nine amounts a line, so no string is made for them.
std::size_t AmountChars(Currency amount, char* buf) {
  const Currency size = amount < Currency() ? -amount : amount;
  if (size > kLargestAmount) {
    std::memcpy(buf, ">>>>>>>>>", 9);
    return 9;
  }
  // Two decimals of four, halves away from zero, as a numeric format rounds.
  const std::int64_t cents = (size.Raw() + 50) / 100;
  const bool negative = amount < Currency();
  char* p = buf;
  if (negative) *p++ = '(';
  p = std::to_chars(p, buf + 28, cents / 100).ptr;
  *p++ = '.';
  *p++ = static_cast<char>('0' + cents % 100 / 10);
  *p++ = static_cast<char>('0' + cents % 10);
  if (negative) *p++ = ')';
  return static_cast<std::size_t>(p - buf);
}

}  // namespace

std::string ReportAmountText(Currency amount) {
  char buf[32];
  return std::string(buf, AmountChars(amount, buf));
}

ReportOutput::ReportOutput(Printer& printer, int printerFont, PrinterOffsetState offsets)
    : printer_(&printer), printerFont_(printerFont), offsets_(offsets) {}

ReportOutput::ReportOutput(std::string screenPath, PrinterOffsetState offsets, FileIo& io)
    : offsets_(offsets), screenPath_(std::move(screenPath)), io_(&io) {}

ReportOutput::~ReportOutput() {
  if (fd_ >= 0) io_->Close(fd_);
}

void ReportOutput::Check(bool ok) {
  if (!ok) throw ReportError("The printer did not take the output.");
}

Status ReportOutput::BeginOutput(double size) {
  if (ToPrinter()) {
    const std::vector<std::string> fonts = printer_->FontNames();
    // A position the list no longer has (another printer) falls back to a
    // fixed-pitch font, which keeps the columns.
    fontName_ = printerFont_ >= 0 && printerFont_ < static_cast<int>(fonts.size())
                    ? fonts[static_cast<std::size_t>(printerFont_)]
                    : kFallbackFont;
    if (!printer_->SetFont(fontName_, size, false, false)) {
      return {StatusCode::kWriteFailed, "The printer font " + fontName_ + " could not be set."};
    }
    return Status::Ok();
  }
  if (fd_ >= 0) {
    io_->Close(fd_);
    fd_ = -1;
  }
  lines_ = ScreenLines{};
  lines_.LineStarts.reserve(1001);
  screenLine_.clear();
  buffer_.clear();
  written_ = 0;
  currentLine_ = 0;
  fd_ = io_->Open(screenPath_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd_ < 0) {
    const int error = errno;
    return {StatusCode::kWriteFailed,
            "Error opening TEMP.TXT file. " + std::to_string(error) + " - " + std::strerror(error)};
  }
  return Status::Ok();
}

void ReportOutput::MoveToColumn(std::size_t col) {
  if (col > screenLine_.size()) {
    screenLine_.append(col - screenLine_.size(), ' ');
  } else {
    screenLine_.resize(col);
    screenLine_ += ' ';
  }
}

void ReportOutput::PrintAt(int x, std::string_view utf8) {
  if (ToPrinter()) {
    printer_->SetCurrentX(x);
    Check(printer_->Print(std::string(utf8)));
    return;
  }
  MoveToColumn(static_cast<std::size_t>(ColumnOf(x)));
  AppendCp1252(screenLine_, utf8);
}

void ReportOutput::PrintCp1252At(int x, std::string_view cp1252) {
  if (ToPrinter()) {
    PrintAt(x, Cp1252ToUtf8(cp1252));
    return;
  }
  MoveToColumn(static_cast<std::size_t>(ColumnOf(x)));
  screenLine_ += cp1252;
}

void ReportOutput::PrintAmount(int x, Currency amount) {
  if (ToPrinter()) {
    const std::string s = ReportAmountText(amount);
    const std::size_t point = s.find('.');
    printer_->SetCurrentX(point == std::string::npos ? x - kOverflowShift
                                                     : x - printer_->TextWidth(s.substr(0, point + 1)));
    Check(printer_->Print(s));
    return;
  }
  char s[32];
  const std::size_t length = AmountChars(amount, s);
  const std::size_t at = screenLine_.size();
  int pad = ColumnOf(x) - static_cast<int>(length) + 3 - static_cast<int>(at);
  if (pad < 0) pad = 0;
  if (amount < Currency()) ++pad;  // the closing parenthesis keeps the points in one column
  screenLine_.resize(at + static_cast<std::size_t>(pad) + length, ' ');
  std::memcpy(screenLine_.data() + at + pad, s, length);
}

void ReportOutput::EndLine() {
  if (ToPrinter()) {
    Check(printer_->EndLine());
    return;
  }
  if (fd_ < 0) throw ReportError("The screen file is not open.");
  lines_.LineStarts.push_back(written_ + static_cast<std::int64_t>(buffer_.size()) + 1);
  ++lines_.ScreenLineCount;
  screenLine_ += kLineEnd;
  Write(screenLine_);
  screenLine_.clear();
}

void ReportOutput::GoToLine(int n) {
  if (ToPrinter()) {
    printer_->SetCurrentY((n - 1) * kFormLineTwips - offsets_.PrinterOffsetY);
    return;
  }
  if (n == 8 || n == 9) currentLine_ = n - 1;
  while (currentLine_ < n) {
    EndLine();
    ++currentLine_;
  }
}

void ReportOutput::PrintRule() {
  int count = kScreenRuleLength;
  if (ToPrinter()) {
    const int w = printer_->TextWidth("=");
    Check(w > 0);
    count = kPrintedWidth / w - 1;
  }
  PrintAt(0, std::string(static_cast<std::size_t>(count > 0 ? count : 0), '='));
  EndLine();
  EndLine();
}

void ReportOutput::PrintRightAt(int rightEnd, const std::string& utf8) { PrintAt(rightEnd - TextWidth(utf8), utf8); }

int ReportOutput::TextWidth(const std::string& utf8) {
  if (ToPrinter()) return printer_->TextWidth(utf8);
  return static_cast<int>(Characters(utf8)) * TwipsPerColumn;
}

void ReportOutput::SetFontSize(double size) {
  if (!ToPrinter()) return;
  if (fontName_.empty()) {
    Check(BeginOutput(size).ok());
    return;
  }
  Check(printer_->SetFont(fontName_, size, false, false));
}

int ReportOutput::CurrentY() { return ToPrinter() ? printer_->CurrentY() : 0; }

void ReportOutput::SetCurrentY(int twips) {
  if (ToPrinter()) printer_->SetCurrentY(twips);
}

int ReportOutput::PageHeight() { return ToPrinter() ? printer_->PageHeight() : kScreenPageHeight; }

int ReportOutput::PageNumber() { return ToPrinter() ? printer_->PageNumber() : 1; }

void ReportOutput::NewPage() {
  if (ToPrinter()) Check(printer_->NewPage());
}

void ReportOutput::EndDocument() {
  if (ToPrinter()) Check(printer_->EndDocument());
}

void ReportOutput::CancelDocument() {
  if (ToPrinter()) Check(printer_->CancelDocument());
}

void ReportOutput::SetJobName(const std::string& name) {
  if (ToPrinter()) printer_->SetJobName(name);
}

void ReportOutput::Write(std::string_view bytes) {
  buffer_ += bytes;
  if (buffer_.size() >= kBufferSize) FlushBuffer();
}

void ReportOutput::FlushBuffer() {
  std::size_t done = 0;
  while (done < buffer_.size()) {
    const ssize_t n = io_->PWrite(fd_, buffer_.data() + done, buffer_.size() - done, static_cast<off_t>(written_));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      const int error = errno;
      buffer_.erase(0, done);
      throw ReportError("Cannot write " + screenPath_ + ": " + std::strerror(error));
    }
    done += static_cast<std::size_t>(n);
    written_ += n;
  }
  buffer_.clear();
}

Status ReportOutput::CloseScreenFile() {
  if (fd_ < 0) return Status::Ok();
  Status status;
  try {
    FlushBuffer();
  } catch (const ReportError& e) {
    status = {StatusCode::kWriteFailed, e.what()};
  }
  if (io_->Close(fd_) != 0 && status.ok()) {
    status = {StatusCode::kWriteFailed, "Cannot close " + screenPath_ + ": " + std::strerror(errno)};
  }
  fd_ = -1;
  return status;
}

}  // namespace kevo
