/*
 * Answers the game's score calls from one local table. Activate must come first, since reports and
 * showings are refused while there is no table. ReportScore keeps the new row's id in lastGame_,
 * and ShowLeaderboard uses it to find and rank that game for the screen. Callbacks are posted to
 * later_ instead of running inside the call.
 */
#include "platform/services/LocalGameServices.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/prefs/Prefs.h"

namespace platform::services {

LocalGameServices::LocalGameServices(std::string leaderboardId) : id_(std::move(leaderboardId)) {}

// Tries USER, LOGNAME, then the password database; empty values are passed over, so the result is
// never empty.
std::string LocalGameServices::LocalUserName() {
    for (const char* name : {"USER", "LOGNAME"})
        if (const char* value = std::getenv(name); value && *value) return value;
    if (const passwd* user = getpwuid(getuid()); user && user->pw_name && *user->pw_name)
        return user->pw_name;
    return "Player";
}

// Beside the save, so the demo's own save keeps its own leaderboard too; a save in memory only
// gets a table in memory only.
void LocalGameServices::Activate() {
    std::string file = engine::Prefs::FilePath();
    std::string folder = file.empty() ? "" : std::filesystem::path(file).parent_path().string();
    // The same folder keeps its open table and last game. An empty folder never matches, so a
    // table in memory starts afresh at each call.
    if (table_ && folder == folder_ && !folder.empty()) return;
    screen_.Close();
    table_.reset();  // the old file is let go before the new one opens
    table_ = std::make_unique<engine::ScoreTable>(folder);
    folder_ = folder;
    // The id came from the old table and must not be looked up in the new one.
    lastGame_ = 0;
}

void LocalGameServices::Authenticate(std::function<void(bool)> done) {
    player_ = LocalUserName();
    later_.Post([done = std::move(done)] {
        if (done) done(true);
    });
}

bool LocalGameServices::Known(const std::string& leaderboardId, const char* what) {
    if (table_ && leaderboardId == id_) return true;
    engine::Log::Write(std::string(what) + ": no such leaderboard here: " + leaderboardId);
    return false;
}

void LocalGameServices::ReportScore(int64_t score, const std::string& leaderboardId,
                                    std::function<void(bool)> done, std::string replay) {
    bool known = Known(leaderboardId, "Score not reported");
    if (known)
        lastGame_ =
            table_->Add(score, player_, engine::Clock::NowUtcSeconds(), std::move(replay), kShown);
    // A refused report is answered too, with false, so the caller is not left waiting.
    later_.Post([done = std::move(done), known] {
        if (done) done(known);
    });
}

void LocalGameServices::ShowLeaderboard(const std::string& leaderboardId) {
    if (!Known(leaderboardId, "Leaderboard not shown")) return;
    // Known has made sure of the table. When no row is found, an empty one stands for no last
    // game.
    const engine::ScoreRow* last = table_->Find(lastGame_);
    screen_.Open(table_->Top(kShown), last ? *last : engine::ScoreRow{}, table_->Rank(lastGame_));
}

}  // namespace platform::services
