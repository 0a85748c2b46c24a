// The share sheet keeps its texts inside the sheet at every window size, however long the
// message and link are.
#include <gtest/gtest.h>

#include <string>

#include "engine/render/FakePainter.h"
#include "platform/share/ShareSheet.h"
#include "platform/share/ShareSheetLayout.h"

namespace {

// Draws an opened sheet on a fake painter at four window sizes and checks the recorded texts
// against the left and right edges of the panel laid out for that size.
TEST(ShareSheetTest, TextsStayInsideTheSheetAtEveryWindowSize) {
    const std::string message =
        "Slow the world down and break the bricks in a game of numbered "
        "rows that slide down every five seconds!";
    const std::string link = "https://example.invalid/a/rather/long/path/to/the/store/page";
    struct Size {
        int w, h;
    };
    for (Size size : {Size{270, 480}, Size{540, 960}, Size{790, 480}, Size{333, 777}}) {
        SCOPED_TRACE(testing::Message() << size.w << "x" << size.h);
        platform::share::ShareSheet sheet;
        sheet.Open(message, link);
        render_test::FakePainter painter(size.w, size.h);
        sheet.Draw(painter);
        auto panel = platform::share::ShareSheetLayout::For(size.w, size.h).panel;
        // Without any texts the loop below would check nothing and pass.
        ASSERT_FALSE(painter.texts.empty());
        bool sawMessage = false;
        for (const auto& t : painter.texts) {
            sawMessage |= t.text == message;
            // x is the middle of the text: one 200 wide at x 270 reaches from 170 to 370. The 0.01
            // at the edges allows for float rounding.
            float half = painter.MeasureText(t.text, t.pixelHeight, t.bold) / 2;
            EXPECT_GE(t.x - half, panel.x - 0.01f) << t.text;
            EXPECT_LE(t.x + half, panel.x + panel.w + 0.01f) << t.text;
        }
        EXPECT_TRUE(sawMessage);
    }
}

}  // namespace
