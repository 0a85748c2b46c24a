// Where the store lives by default, following the XDG base-directory rules.
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "engine/prefs/Prefs.h"

namespace engine {
namespace {

constexpr const char* kAppPath = "Zintra/ZintraBricks/";

std::string Env(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string WithSlash(std::string folder) {
    if (folder.back() != '/') folder += '/';
    return folder;
}

// $HOME is normally set; the password database covers services started without it.
std::string HomeFolder() {
    std::string home = Env("HOME");
    if (!home.empty()) return home;
    if (const passwd* user = getpwuid(getuid()); user && user->pw_dir && *user->pw_dir)
        return user->pw_dir;
    return ".";
}

}  // namespace

std::string Prefs::DefaultDataFolder() {
    if (std::string own = Env("ZINTRA_DATA_DIR"); !own.empty()) return WithSlash(own);
    // The XDG rules say a relative $XDG_DATA_HOME is to be ignored.
    if (std::string xdg = Env("XDG_DATA_HOME"); !xdg.empty() && xdg.front() == '/')
        return WithSlash(xdg) + kAppPath;
    return WithSlash(HomeFolder()) + ".local/share/" + kAppPath;
}

}  // namespace engine
