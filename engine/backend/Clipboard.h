// The system clipboard's text. The window's backend puts the desktop's clipboard in place while
// it is open; without a window (tests, the demo) the text stays in memory.
#pragma once

#include <string>

namespace engine {

class Clipboard {
public:
    struct Device {
        virtual ~Device() = default;
        virtual bool SetText(const std::string& text) = 0;
        virtual std::string Text() = 0;
    };

    // False when the clipboard refused the text.
    static bool SetText(const std::string& text);
    static std::string Text();
    // Puts `device` in use; nullptr goes back to the in-memory clipboard. The caller keeps it.
    static void Use(Device* device);
};

}  // namespace engine
