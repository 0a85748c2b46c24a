#include "game/social/Watch.h"

#include "engine/prefs/Prefs.h"
#include "engine/scene/Scene.h"
#include "game/core/Util.h"
#include "game/screens/GameSelectMenu.h"
#include "game/social/Leaderboard.h"

namespace {
// A tape past this many frames (an hour at 60 a second) is not kept: far more than a best game.
constexpr size_t kMostFrames = 60 * 60 * 60;
constexpr const char* kAdsKey = "ALLINONE_ADS_ENABLED";
}  // namespace

Watch& Watch::Get() {
    static Watch watch;
    return watch;
}

void Watch::SceneBuilding() {
    if (starting_) {
        starting_ = false;
        replaying_ = true;
        played_ = 0;
        checked_ = false;
        outcome_ = Outcome::None;
        current_.reset();
        auto save = tape_.save;
        // A replay shows no advert: they are not part of the game.
        save.emplace_back(kAdsKey, int32_t{0});
        engine::Prefs::BeginScratch(save);
        engine::Random::Restore(tape_.random);
        tape_.clock.Apply();
        GameSelectMenu::startGameAfterReload = tape_.startsByItself;
        return;
    }
    // The scene a replay gives back is the player's again, and its game is recorded as any other.
    if (stopping_) Restore();
    if (!recording_) return;
    current_.emplace();
    current_->random = engine::Random::Save();
    current_->clock = GameTape::Clock::Now();
    current_->save = engine::Prefs::Entries();
    current_->startsByItself = GameSelectMenu::startGameAfterReload;
}

// The player's world as it was before WATCH, with the leaderboard open again over a fresh menu.
void Watch::Restore() {
    stopping_ = false;
    replaying_ = false;
    engine::Prefs::EndScratch();
    engine::Random::Restore(random_);
    clock_.Apply();
    GameSelectMenu::startGameAfterReload = false;
    if (auto* board = Leaderboard::instance.get()) board->showLeaderboard();
    if (!message_.empty()) Util::ShowPopUp("Replay", message_);
    message_.clear();
}

void Watch::GameFrame(const engine::InputState& input, double seconds) {
    if (replaying_ || !current_) return;
    if (current_->frames.size() >= kMostFrames) return current_.reset();
    current_->frames.push_back({input, seconds});
}

std::string Watch::TakeTape(int64_t score) {
    if (replaying_ || !current_) return {};
    current_->score = score;
    std::string bytes = current_->Encode();
    current_.reset();
    return bytes;
}

bool Watch::Start(const std::string& bytes, std::string& refusal) {
    if (replaying_ || starting_) return false;
    std::optional<GameTape> tape = GameTape::Decode(bytes);
    if (!tape || tape->rules != GameTape::kRulesVersion || tape->frames.empty()) {
        refusal = kNoLongerMatches;
        return false;
    }
    engine::Scene* scene = engine::Scene::current();
    if (!scene) return false;
    tape_ = std::move(*tape);
    random_ = engine::Random::Save();
    clock_ = GameTape::Clock::Now();
    starting_ = true;
    scene->Reload();
    return true;
}

const GameTape::Frame* Watch::NextFrame() {
    if (!replaying_ || played_ >= tape_.frames.size()) return nullptr;
    return &tape_.frames[played_++];
}

// The report comes in the tape's last frame with the tape's score, or the game is another one.
void Watch::Reported(int64_t score) {
    if (!replaying_ || checked_) return;
    checked_ = true;
    if (score != tape_.score || played_ != tape_.frames.size()) return Stop(kNoLongerMatches);
    outcome_ = Outcome::Matched;
}

void Watch::Stop(std::string message) {
    if (!replaying_ || stopping_) return;
    stopping_ = true;
    message_ = std::move(message);
    if (!checked_ && message_.empty() && ended()) message_ = kNoLongerMatches;
    if (message_ == kNoLongerMatches) outcome_ = Outcome::NoLongerMatches;
    if (engine::Scene* scene = engine::Scene::current()) scene->Reload();
}

float Watch::progress() const {
    return tape_.frames.empty() ? 1.f : float(played_) / float(tape_.frames.size());
}
