// The desktop's clipboard through SDL, for as long as the window's video subsystem runs.
#pragma once

#include "engine/backend/Clipboard.h"

namespace engine {

class SdlClipboard : public Clipboard::Device {
public:
    bool SetText(const std::string& text) override;
    std::string Text() override;
};

}  // namespace engine
