/*
 * Forwards each call to the device in use, at first an in-memory string.
 */
#include "engine/backend/Clipboard.h"

namespace engine {
namespace {

struct InMemory : Clipboard::Device {
    bool SetText(const std::string& text) override {
        held = text;
        return true;
    }
    std::string Text() override { return held; }
    std::string held;
};

InMemory inMemory;
Clipboard::Device* device = &inMemory;

}  // namespace

bool Clipboard::SetText(const std::string& text) {
    return device->SetText(text);
}

std::string Clipboard::Text() {
    return device->Text();
}

void Clipboard::Use(Device* d) {
    // Text isn't carried over: the in-memory clipboard still holds what it was last given.
    device = d ? d : &inMemory;
}

}  // namespace engine
