// Sharing waits for the end of the frame it was asked in: twice in a row opens the chooser
// twice, each after the frame's last updates.
#include <gtest/gtest.h>

#include "game/social/ShareManager.h"
#include "platform/share/FakeShare.h"
#include "support/SceneFixture.h"

namespace {

// Both the probe and the fake chooser's callback append here, so one list shows which came first.
// It outlives a single test, so clear it before relying on its contents.
std::vector<std::string> order;

struct LateProbe : Component {
    ZINTRA_COMPONENT(LateProbe)
    void LateUpdate() override { order.push_back("late update"); }
};

struct Sharer : Component {
    ZINTRA_COMPONENT(Sharer)
    int times = 0;
    // Counts `times` down to zero within one update, so a request is not repeated in the next
    // frame; `instance` must already be set when `times` is above zero.
    void Update() override {
        for (; times > 0; --times) ShareManager::instance->share();
    }
};

class ShareManagerTest : public testing_support::SceneFixture {};

TEST_F(ShareManagerTest, SharingTwiceOpensTheChooserTwiceEachAfterTheEndOfItsFrame) {
    platform::share::ScopedFakeShare share;
    share.fake.onOpen = [] { order.push_back("chooser"); };
    order.clear();
    Build([](engine::Scene& s) {
        auto& manager = s.CreateObject("Share").AddComponent<ShareManager>();
        manager.shareMessage = "message";
        manager.link = "https://example.com/";
        s.CreateObject("Probe").AddComponent<LateProbe>();
        s.CreateObject("Sharer").AddComponent<Sharer>();
    });
    Frames(1);
    // Drops what the warm-up frame logged, leaving just the two sharing frames to compare.
    order.clear();
    scene->FindObjectsOfType<Sharer>()[0]->times = 1;
    Frames(1);
    // The first request used up the count, so it has to be set again.
    scene->FindObjectsOfType<Sharer>()[0]->times = 1;
    Frames(1);
    EXPECT_EQ(order,
              (std::vector<std::string>{"late update", "chooser", "late update", "chooser"}));
    EXPECT_EQ(share.fake.opened, (std::vector<std::string>(2, "message | https://example.com/")));
}

TEST_F(ShareManagerTest, TheNewestCopyRegisters) {
    Build([](engine::Scene& s) {
        s.CreateObject("A").AddComponent<ShareManager>();
        s.CreateObject("B").AddComponent<ShareManager>();
    });
    // B's component is added after A's, so `instance` must point to B's object rather than stay
    // with the first.
    EXPECT_EQ(&ShareManager::instance->object(), scene->Find("B"));
}

}  // namespace
