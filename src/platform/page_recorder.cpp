#include "platform/page_recorder.h"

#include <cstddef>

namespace kevo {

bool PageRecorder::SetFont(const std::string& name, double points, bool bold, bool italic) {
  // The measuring printer takes the font first: a font it cannot set is
  // not recorded either.
  return measure_.SetFont(name, points, bold, italic) && RecordingPrinter::SetFont(name, points, bold, italic);
}

int PageRecorder::PageCount() const {
  int pages = 0;
  for (const Document& d : documents)
    if (d.ended && !d.cancelled) pages += d.pages;
  return pages;
}

namespace {

// The place of a recorded page in the played-back document: documents
// follow each other, cancelled ones are left out.
struct PageMap {
  explicit PageMap(const RecordingPrinter& pages) {
    int next = 1;
    for (const RecordingPrinter::Document& d : pages.documents) {
      firstPage.push_back(next);
      if (d.ended && !d.cancelled) next += d.pages;
    }
    total = next - 1;
  }
  bool Played(const RecordingPrinter& pages, int document) const {
    const RecordingPrinter::Document& d = pages.documents[static_cast<std::size_t>(document - 1)];
    return d.ended && !d.cancelled;
  }
  int PageOf(int document, int page) const { return firstPage[static_cast<std::size_t>(document - 1)] + page - 1; }

  std::vector<int> firstPage;
  int total = 0;
};

}  // namespace

bool PlayBack(const RecordingPrinter& pages, Printer& to) {
  const PageMap map(pages);
  int page = 1;
  // Pages are played in order; texts and frames of one page in the order
  // they were made, texts first.
  std::size_t t = 0;
  std::size_t f = 0;
  for (int target = 1; target <= map.total; ++target) {
    if (target > page) {
      if (!to.NewPage()) return false;
      page = target;
    }
    for (; t < pages.texts.size(); ++t) {
      const RecordingPrinter::Text& text = pages.texts[t];
      if (!map.Played(pages, text.document)) continue;
      if (map.PageOf(text.document, text.page) != target) break;
      if (!to.SetFont(text.font, text.points, text.bold, text.italic)) return false;
      to.SetCurrentX(text.x);
      to.SetCurrentY(text.y);
      if (!to.Print(text.text)) return false;
    }
    for (; f < pages.frames.size(); ++f) {
      const RecordingPrinter::Frame& frame = pages.frames[f];
      if (!map.Played(pages, frame.document)) continue;
      if (map.PageOf(frame.document, frame.page) != target) break;
      if (!to.DrawFrame(frame.x, frame.y, frame.width, frame.height)) return false;
    }
  }
  return true;
}

}  // namespace kevo
