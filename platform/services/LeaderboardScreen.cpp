/*
 * Shows a copy of the score rows as an overlay and turns presses on it into closing the screen or
 * watching a game. Open fills lines_ and ranks_ together, one rank a line, and registers with the
 * overlays. Tick and Draw then measure the same layout from the line count and the screen size, so
 * what is hit is what is drawn. pressed_ carries the control under a press through to its release,
 * and Draw shows that control pressed meanwhile.
 */
#include "platform/services/LeaderboardScreen.h"

#include <ctime>

#include "platform/draw/Panel.h"
#include "platform/services/LeaderboardLayout.h"

namespace platform::services {

using engine::Colour;
using engine::TextAlign;

namespace {
using namespace draw::panel;
const Colour kVeil{0.02f, 0.01f, 0.05f, 0.7f};
const Colour kRow{0.19f, 0.15f, 0.29f, 1};
const Colour kGold{1.f, 0.8f, 0.3f, 1};
const Colour kWatch{0.85f, 0.42f, 0.2f, 1};

draw::Rect R(const Box& b) {
    return {b.x, b.y, b.w, b.h};
}

// Names are the player's; a long one is cut so it keeps to its column.
std::string Short(const std::string& name) {
    // A name of 12 becomes its first 10 and "~", so the result is never longer than 11.
    return name.size() <= 11 ? name : name.substr(0, 10) + "~";
}
}  // namespace

// The overlays were given a reference to this screen, so it must leave them even when destroyed
// while open.
LeaderboardScreen::~LeaderboardScreen() {
    engine::Overlays::Remove(*this);
}

// Reckoned in UTC, not local time, so a row shows the same day whatever the machine's time zone; 0
// gives "1970-01-01".
std::string LeaderboardScreen::Day(int64_t utcSeconds) {
    std::time_t t = static_cast<std::time_t>(utcSeconds);
    std::tm day{};
    gmtime_r(&t, &day);
    char text[16];
    std::strftime(text, sizeof text, "%Y-%m-%d", &day);
    return text;
}

// Ranks are counted from 1 by position, so `top` must come best first. With ten top rows and a
// last game ranked 14 that is not among them, there are eleven lines and ranks_ ends 10, 14.
void LeaderboardScreen::Open(std::vector<engine::ScoreRow> top, engine::ScoreRow last,
                             size_t lastRank) {
    lines_ = std::move(top);
    ranks_.clear();
    for (size_t i = 0; i < lines_.size(); ++i) ranks_.push_back(i + 1);
    lastId_ = last.id;
    bool among = false;
    for (const auto& row : lines_) among = among || row.id == last.id;
    // Rows are matched by id, not by score, so an equal score of another game does not hide the
    // last one. Id 0 means there is no last game and adds no line.
    if (last.id != 0 && !among) {
        lines_.push_back(last);
        ranks_.push_back(lastRank);
    }
    pressed_ = kNothing;
    open_ = true;
    engine::Overlays::Add(*this);
}

void LeaderboardScreen::Close() {
    open_ = false;
    pressed_ = kNothing;
    engine::Overlays::Remove(*this);
}

// Draw and HitTest both ask this, so a button that is not drawn cannot be pressed. The range is
// checked before the line is read.
bool LeaderboardScreen::watchable(size_t line) const {
    return onWatch && line < lines_.size() && !lines_[line].replay.empty();
}

// Line indices start at 0 and the two special results are negative, so one int can hold either
// without a clash.
int LeaderboardScreen::HitTest(float x, float y, int width, int height) const {
    LeaderboardLayout l = LeaderboardLayout::For(lines_.size(), width, height);
    if (l.back.Contains(x, y)) return kBack;
    for (size_t i = 0; i < l.watch.size(); ++i)
        if (watchable(i) && l.watch[i].Contains(x, y)) return static_cast<int>(i);
    return kNothing;
}

void LeaderboardScreen::Tick(const engine::InputState& input, float) {
    if (!open_) return;
    if (input.keysDown[int(engine::Key::Escape)]) return Close();
    float x = input.pointerPosition.x;
    // The pointer's y counts up from the bottom and the layout's down from the top: on a screen
    // 960 high, 900 becomes 60.
    float y = float(input.screenHeight) - input.pointerPosition.y;
    int under = HitTest(x, y, input.screenWidth, input.screenHeight);
    // Noted before the release is looked at, so a press and release within one tick still count.
    if (input.pointerDown) pressed_ = under;
    if (!input.pointerUp) return;
    int pressed = pressed_;
    pressed_ = kNothing;
    // A press counts only where it both began and ended.
    if (pressed != under || pressed == kNothing) return;
    if (pressed == kBack) return Close();
    // The row is copied and the screen closed before the handler runs, so a handler that opens the
    // screen again neither changes its row nor has the new showing closed.
    engine::ScoreRow row = lines_[size_t(pressed)];
    Close();
    if (onWatch) onWatch(row);
}

void LeaderboardScreen::Draw(engine::Painter& painter) {
    if (!open_) return;
    draw::Veil(painter, kVeil);
    LeaderboardLayout l = LeaderboardLayout::For(lines_.size(), painter.width(), painter.height());
    // Recovers the layout's scale from its text size: 38 gives a unit of 2, and corners of 10
    // units are then 20 pixels.
    float unit = l.textSize / 19;
    draw::Panel(painter, R(l.panel), unit);
    float cx = l.panel.x + l.panel.w / 2;
    painter.DrawText("BEST GAMES", cx, l.titleY, l.titleSize, kGold, TextAlign::Center, true);
    if (lines_.empty())
        painter.DrawText("No games yet: play one!", cx, l.panel.y + 128 * unit, l.textSize, kDim,
                         TextAlign::Center, false);
    for (size_t i = 0; i < lines_.size(); ++i) {
        const engine::ScoreRow& row = lines_[i];
        const Box& b = l.rows[i];
        draw::FillRoundRect(painter, R(b), 10 * unit, marked(i) ? kAccent : kRow);
        float y = b.y + b.h / 2;
        // Goes by the stored rank, not the line's position, so an appended last game ranked 14 is
        // dim.
        Colour rankColour = ranks_[i] <= 3 ? kGold : kDim;
        // Appended rather than "#" + ...: GCC 12 at -O3 warns falsely (-Wrestrict) on the latter.
        std::string rank = "#";
        rank += std::to_string(ranks_[i]);
        painter.DrawText(rank, l.rankX, y, l.textSize, rankColour, TextAlign::Right, true);
        painter.DrawText(Short(row.player), l.nameX, y, l.textSize, kText, TextAlign::Left, false);
        painter.DrawText(std::to_string(row.score), l.scoreX, y, l.textSize, kText,
                         TextAlign::Right, true);
        painter.DrawText(Day(row.utcSeconds), l.dateX, y, l.textSize * 0.9f, kDim, TextAlign::Left,
                         false);
        if (watchable(i)) {
            Colour fill = pressed_ == int(i) ? draw::Pressed(kWatch) : kWatch;
            draw::FillRoundRect(painter, R(l.watch[i]), 8 * unit, fill);
            const Box& w = l.watch[i];
            painter.DrawText("WATCH", w.x + w.w / 2, w.y + w.h / 2, l.textSize * 0.85f, kText,
                             TextAlign::Center, true);
        }
    }
    Colour back = pressed_ == kBack ? draw::Pressed(kButton) : kButton;
    draw::FillRoundRect(painter, R(l.back), 14 * unit, back);
    painter.DrawText("BACK", l.back.x + l.back.w / 2, l.back.y + l.back.h / 2, 24 * unit, kText,
                     TextAlign::Center, true);
}

}  // namespace platform::services
