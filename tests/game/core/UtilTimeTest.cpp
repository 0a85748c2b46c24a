// The time texts: every layout name on one time, the cut-never-rounded parts, negative times,
// names that are not layouts, and the defined "error" for times that cannot be shown.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "game/core/Util.h"

namespace {

struct TimeCase {
    float seconds;
    const char* format;
    const char* text;
};

TEST(UtilTimeTest, EveryLayoutOfOneTime) {
    const TimeCase cases[] = {
        {75.257f, "00.0", "15:2"},          {75.257f, "#0.0", "15:2"},
        {75.257f, "00.00", "15:25"},        {75.257f, "00.000", "15:257"},
        {75.257f, "#00.000", "15:257"},     {75.257f, "#0:00", "1:15"},
        {75.257f, "#00:00", "01:15"},       {75.257f, "0:00.0", "1:15.2"},
        {75.257f, "#0:00.0", "1:15.2"},     {75.257f, "0:00.00", "1:15.25"},
        {75.257f, "#0:00.00", "1:15.25"},   {75.257f, "0:00.000", "1:15.257"},
        {75.257f, "#0:00.000", "1:15.257"}, {75.257f, "custom", "00:01:15"},
    };
    for (const TimeCase& c : cases)
        EXPECT_EQ(Util::FloatToTime(c.seconds, c.format), c.text) << c.format;
}

TEST(UtilTimeTest, PartsAreCutPaddedAndSignedAsTheLayoutSays) {
    const TimeCase cases[] = {
        {75.25f, "#0:00", "1:15"},
        {75.25f, "#00:00", "01:15"},
        {5.5f, "0:00.0", "0:05.5"},
        {5.5f, "00.0", "05:5"},
        {5.5f, "#0.0", "5:5"},
        {59.999f, "0:00.00", "0:59.99"},  // never rounded up to a minute
        {59.999f, "0:00.000", "0:59.999"},
        {0, "0:00.000", "0:00.000"},
        {0, "custom", "00:00:00"},
        {6000, "#00:00", "100:00"},  // minutes are not capped
        {3599.9f, "custom", "00:59:59"},
        {90000, "custom", "25:00:00"},   // hours are not capped either
        {-0.5f, "0:00.0", "-1:-01.-5"},  // floor takes negative times down
        {-0.5f, "00.00", "-01:-50"},
        {-65, "custom", "00:-1:-5"},  // a minus sign counts as one of the two characters
        {-7325, "custom", "-2:-2:-5"},
        {1e9f, "#0:00", "16666667:40"},  // 1e9 / 60 rounds up in 32-bit floats
    };
    for (const TimeCase& c : cases)
        EXPECT_EQ(Util::FloatToTime(c.seconds, c.format), c.text)
            << c.seconds << " as " << c.format;
}

TEST(UtilTimeTest, NamesThatAreNotLayoutsGiveError) {
    for (const char* name : {"0:00", "", "CUSTOM", "Custom", " 00.0", "00.0 ", "#0:00.0000"})
        EXPECT_EQ(Util::FloatToTime(75.257f, name), "error") << '"' << name << '"';
    EXPECT_EQ(Util::FloatToTime(75.257f, std::nullopt), "error");
    EXPECT_EQ(Util::FloatToTime(75.257f, static_cast<const char*>(nullptr)), "error");
    EXPECT_EQ(Util::FloatToTime(75.257f, std::string("custom")), "00:01:15");
}

TEST(UtilTimeTest, DurationsDropLeadingZerosAndShowHoursFromOneHour) {
    const struct {
        float seconds;
        const char* text;
    } cases[] = {
        {65.7f, "1:5"},    {3599.9f, "59:59"}, {3600, "1:0:0"}, {7325.5f, "2:2:5"},
        {0, "0:0"},        {-65, "-1:-5"},     {-0.5f, "0:0"},  {-3599.5f, "-59:-59"},
        {-3600, "-1:0:0"}, {90000, "25:0:0"},  {59, "0:59"},
    };
    for (const auto& c : cases) EXPECT_EQ(Util::getDurationString(c.seconds), c.text) << c.seconds;
}

TEST(UtilTimeTest, TimesBeyondWholeThirtyTwoBitSecondsGiveError) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float tooBig = 2147483648.0f;  // 2^31: one past the largest 32-bit integer
    const float largest = std::nextafter(tooBig, 0.f);
    for (float t : {inf, -inf, nan, tooBig, -2147483904.0f, 3e38f, -3e38f}) {
        for (const char* format : {"custom", "0:00.000", "00.0", "#00:00"})
            EXPECT_EQ(Util::FloatToTime(t, format), "error") << t << " as " << format;
        EXPECT_EQ(Util::getDurationString(t), "error") << t;
    }
    // The ends of the range still show, as 32-bit integers of seconds count them.
    EXPECT_EQ(Util::FloatToTime(largest, "custom"), "596523:12:00");
    EXPECT_EQ(Util::getDurationString(largest), "596523:12:0");
    EXPECT_EQ(Util::FloatToTime(-tooBig, "custom"), "-596523:-14:-8");
    EXPECT_EQ(Util::getDurationString(-tooBig), "-596523:-14:-8");
}

}  // namespace
