#pragma once

#include <QPointer>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>

#include "reports/print_run.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace kevo::ui {

namespace rpt {
struct Place;
}
struct Session;
class ReportRunHost;
class WorkingWindowFrame;

// The report window: the reports to print, the period and its ending date,
// the state and the employee for the history, and the print run to the
// printer or into the screen file that the viewer shows afterwards.
class ReportFrm : public QWidget {
  Q_OBJECT

 public:
  explicit ReportFrm(Session& session, QWidget* parent = nullptr);
  ~ReportFrm() override;

  bool Printing() const { return host_ != nullptr; }
  const ReportTotalsCache& Cache() const { return cache_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void Build();
  QComboBox* FramedCombo(const QString& caption, const char* frameName, const rpt::Place& frame,
                         const char* comboName, const rpt::Place& place, int helpContext);
  void Activate();
  void BoxToggled(int i);
  void FillEndingDates();
  void CmdPrintClick();
  void CmdCancelClick();
  void CmdCPnlClick();
  void CmdMemoClick();
  void CmdHelpClick();
  void CmdPreviewClick();
  void CmdPdfClick();
  void CmdCsvClick();
  // Steps 1 and 4 of the print run before run, 12 after it; the boxes stay
  // ticked when run sets keepTicks_ (nothing was printed).
  void Run(const std::function<void(ReportRunHost& host)>& run);
  // Where a PDF or CSV of the ticked reports is proposed to go.
  QString SuggestedFile(const QString& suffix) const;
  // A path the user chose is no data file; false after saying so.
  bool NotADataFile(const QString& path) const;
  void SetPrinting(bool on);
  ReportRequest Request() const;
  void ShowViewer(PrintRunResult& result);
  int StateEntries() const;

  Session& session_;
  WorkingWindowFrame* frame_ = nullptr;
  ReportTotalsCache cache_;
  ReportRunHost* host_ = nullptr;  // while a run is under way
  bool activated_ = false;

  QGroupBox* frame1_ = nullptr;
  std::array<QCheckBox*, 8> check1_{};
  std::array<QLabel*, 8> label_{};
  std::array<QLabel*, 4> stars_{};
  QComboBox* periodCbo_ = nullptr;
  QComboBox* endingCbo_ = nullptr;
  QLabel* stateLbl_ = nullptr;
  QComboBox* stateCbo_ = nullptr;
  QLabel* label1_ = nullptr;
  QComboBox* combo1_ = nullptr;
  QPushButton* cmdPrint_ = nullptr;
  QPushButton* cmdCancel_ = nullptr;
  QPushButton* cmdCPnl_ = nullptr;
  QPushButton* cmdMemo_ = nullptr;
  QPushButton* cmdHelp_ = nullptr;
  QPushButton* cmdPreview_ = nullptr;
  QPushButton* cmdPdf_ = nullptr;
  QPushButton* cmdCsv_ = nullptr;
  bool keepTicks_ = false;
};

// What the main window's Reports command opens.
QWidget* MakeReportWindow(Session& session);

}  // namespace kevo::ui
