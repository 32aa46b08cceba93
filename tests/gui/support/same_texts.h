#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "platform/recording_printer.h"

namespace kevo::ui::testing {

// What a preview showed against what was printed: each text where it
// stood, in its font, in the same order; the document it went into aside.
inline void ExpectSameTexts(const std::vector<RecordingPrinter::Text>& shown,
                            const std::vector<RecordingPrinter::Text>& printed) {
  ASSERT_EQ(shown.size(), printed.size());
  ASSERT_FALSE(shown.empty());
  for (std::size_t i = 0; i < shown.size(); ++i) {
    const RecordingPrinter::Text& a = shown[i];
    const RecordingPrinter::Text& b = printed[i];
    EXPECT_TRUE(a.page == b.page && a.x == b.x && a.y == b.y && a.text == b.text && a.font == b.font &&
                a.points == b.points)
        << i << ": " << a.text << " at " << a.x << "," << a.y << " / " << b.text << " at " << b.x << "," << b.y;
  }
}

}  // namespace kevo::ui::testing
