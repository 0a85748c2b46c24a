// What the platform says about the application itself.
#pragma once

#include <string>

namespace platform {

// The application's product name, as the platform reports it.
std::string ProductName();

}  // namespace platform
