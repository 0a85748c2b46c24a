// What every ad network adapter is: a component that can be switched on for a platform and
// names the build symbol that includes its package.
#pragma once

#include <string>

#include "game/core/Engine.h"

namespace Zintra::Assets::AllInOneAdnetworks {

class AdNetwork : public Component {
public:
    bool enabledOnThisPlatform = true;

    virtual std::string defineSymbolString() const = 0;
    virtual void defineSymbolString(const std::string& value) = 0;

private:
    [[maybe_unused]] bool oldUseValue = false;
};

}  // namespace Zintra::Assets::AllInOneAdnetworks
