/*
 * Supplies the product name as a fixed string.
 */
#include "platform/AppInfo.h"

namespace platform {

std::string ProductName() {
    return "Zintra Bricks";
}

}  // namespace platform
