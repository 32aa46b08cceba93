#include "reports/report_output.h"

#include <fcntl.h>

#include <cerrno>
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

std::string ReportAmountText(Currency amount) {
  const Currency size = amount < Currency() ? -amount : amount;
  if (size > kLargestAmount) return ">>>>>>>>>";
  // Two decimals of four, halves away from zero, as a numeric format rounds.
  const std::int64_t cents = (size.Raw() + 50) / 100;
  std::string text = std::to_string(cents / 100) + "." + (cents % 100 < 10 ? "0" : "") + std::to_string(cents % 100);
  return amount < Currency() ? "(" + text + ")" : text;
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

void ReportOutput::PrintAt(int x, const std::string& utf8) {
  if (ToPrinter()) {
    printer_->SetCurrentX(x + shift_.x);
    Check(printer_->Print(utf8));
    return;
  }
  const std::size_t col = static_cast<std::size_t>(ColumnOf(x));
  const std::string text = Utf8ToCp1252(utf8);
  if (col > screenLine_.size()) {
    screenLine_.append(col - screenLine_.size(), ' ');
  } else {
    screenLine_.resize(col);
    screenLine_ += ' ';
  }
  screenLine_ += text;
}

void ReportOutput::PrintAmount(int x, Currency amount) {
  const std::string s = ReportAmountText(amount);
  if (ToPrinter()) {
    const std::size_t point = s.find('.');
    printer_->SetCurrentX(shift_.x + (point == std::string::npos ? x - kOverflowShift
                                                                  : x - printer_->TextWidth(s.substr(0, point + 1))));
    Check(printer_->Print(s));
    return;
  }
  int pad = ColumnOf(x) - static_cast<int>(s.size()) + 3 - static_cast<int>(screenLine_.size());
  if (pad < 0) pad = 0;
  if (amount < Currency()) ++pad;  // the closing parenthesis keeps the points in one column
  screenLine_.append(static_cast<std::size_t>(pad), ' ');
  screenLine_ += s;
}

void ReportOutput::EndLine() {
  if (ToPrinter()) {
    Check(printer_->EndLine());
    return;
  }
  if (fd_ < 0) throw ReportError("The screen file is not open.");
  lines_.LineStarts.push_back(written_ + static_cast<std::int64_t>(buffer_.size()) + 1);
  ++lines_.ScreenLineCount;
  Write(screenLine_);
  Write(kLineEnd);
  screenLine_.clear();
}

void ReportOutput::GoToLine(int n) {
  if (ToPrinter()) {
    printer_->SetCurrentY((n - 1) * kFormLineTwips - offsets_.PrinterOffsetY + shift_.y);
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

int ReportOutput::CurrentY() { return ToPrinter() ? printer_->CurrentY() - shift_.y : 0; }

void ReportOutput::SetCurrentY(int twips) {
  if (ToPrinter()) printer_->SetCurrentY(twips + shift_.y);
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

void ReportOutput::Write(const std::string& bytes) {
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
