// Shared pieces of the playfield tests: the game's managers, a sound manager that writes down
// what it was asked to play, hand-made contacts and a few counting helpers.
#pragma once

#include <string>
#include <vector>

#include "engine/physics/Contact.h"
#include "engine/render/SpriteRenderer.h"
#include "game/audio/SoundsManager.h"
#include "support/GameManagers.h"
#include "support/SceneFixture.h"

namespace playfield_test {

struct RecordingSounds : SoundsManager {
    ZINTRA_COMPONENT(RecordingSounds)
    static inline std::vector<std::string> played;
    void OnCreate() override { instance = this; }
    void PlayGameOverSound() override { played.push_back("gameover"); }
    void BallSpawnSound() override { played.push_back("spawn"); }
    void PlayBallHitSound() override { played.push_back("hit"); }
    void PlayBallDeathSound() override { played.push_back("death"); }
    void PlayConsumableSound() override { played.push_back("consumable"); }
};

// A contact as the physics would deliver it, touching `other` (tag included) at `points`.
class ContactMaker {
public:
    engine::Contact Touch(engine::SceneObject& other, std::vector<engine::Vector> points) {
        tag_ = other.tag;
        engine::Contact c{&other, tag_, nullptr, nullptr, {0, 1, 0}, 0, {}};
        for (auto& p : points) c.points[c.pointCount++] = p;
        return c;
    }

private:
    std::string tag_;
};

class PlayfieldFixture : public testing_support::SceneFixture,
                         protected testing_support::GameManagers {
protected:
    void SetUp() override {
        SceneFixtureOn::SetUp();
        RecordingSounds::played.clear();
    }
    int Count(const std::string& sound) const {
        int n = 0;
        for (auto& s : RecordingSounds::played) n += s == sound;
        return n;
    }
    std::vector<engine::SceneObject*> Tagged(const std::string& tag) const {
        return scene->FindAllWithTag(tag);
    }
    // Live copies with this tag that have not been destroyed yet.
    int LiveTagged(const std::string& tag) const {
        int n = 0;
        for (auto* o : Tagged(tag)) n += !o->isDestroying();
        return n;
    }

    ContactMaker contacts;
};

}  // namespace playfield_test
