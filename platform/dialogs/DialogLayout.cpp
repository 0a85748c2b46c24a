/*
 * Turns a dialog and a screen size into pixel positions, with no state of its own. One scale,
 * unit, is the smaller of the two screen ratios, so the same proportions hold on any screen. The
 * message is wrapped first, because its line count decides the panel's height and with it where
 * everything else lies.
 */
#include "platform/dialogs/DialogLayout.h"

#include <algorithm>
#include <sstream>

namespace platform::dialogs {
namespace {

// DejaVu Sans averages a little over half its height per character.
constexpr float kCharWidth = 0.56f;

std::vector<std::string> Wrap(const std::string& text, float width, float size) {
    // At unit 1 the text is 422 wide and 22 high, so 422 / 12.32 gives 34 characters a line.
    size_t perLine = std::max<size_t>(8, static_cast<size_t>(width / (size * kCharWidth)));
    std::vector<std::string> lines;
    std::istringstream words(text);
    std::string word, line;
    while (words >> word) {
        // A word longer than the limit gets its own line, uncut.
        if (!line.empty() && line.size() + 1 + word.size() > perLine) {
            lines.push_back(line);
            line.clear();
        }
        line += (line.empty() ? "" : " ") + word;
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

}  // namespace

DialogLayout DialogLayout::For(const Dialog& dialog, int screenWidth, int screenHeight) {
    DialogLayout l;
    float w = float(std::max(screenWidth, 1)), h = float(std::max(screenHeight, 1));
    float unit = std::min(w / 540.f, h / 960.f);  // sizes follow the screen, window or full
    float pad = 24 * unit;
    l.panel.w = std::min(w - 2 * pad, 470 * unit);
    l.titleSize = 30 * unit;
    l.lineSize = 22 * unit;
    l.lineStep = 30 * unit;
    l.buttonTextSize = 22 * unit;
    l.lines = Wrap(dialog.message, l.panel.w - 2 * pad, l.lineSize);
    float buttonH = 58 * unit;
    float textH = float(l.lines.size()) * l.lineStep;
    // Three lines at unit 1 make 24 + 42 + 102 + 24 + 58 + 24 = 274.
    l.panel.h = pad + l.titleSize * 1.4f + (textH > 0 ? textH + pad / 2 : 0) + pad + buttonH + pad;
    l.panel.x = (w - l.panel.w) / 2;
    l.panel.y = (h - l.panel.h) / 2;
    l.titleY = l.panel.y + pad + l.titleSize * 0.7f;
    l.firstLineY = l.panel.y + pad + l.titleSize * 1.4f + pad / 2 + l.lineStep / 2;

    // At least 1, so the width below never divides by zero.
    size_t n = std::max<size_t>(dialog.buttons.size(), 1);
    float gap = 12 * unit;
    float buttonW = (l.panel.w - 2 * pad - gap * float(n - 1)) / float(n);
    float buttonY = l.panel.y + l.panel.h - pad - buttonH;
    for (size_t i = 0; i < dialog.buttons.size(); ++i)
        l.buttons.push_back(
            {l.panel.x + pad + float(i) * (buttonW + gap), buttonY, buttonW, buttonH});
    return l;
}

}  // namespace platform::dialogs
