#include "game/scene/GameScene.h"

#include "game/scene/AdsBuilder.h"
#include "game/scene/EffectsBuilder.h"
#include "game/scene/FieldBuilder.h"
#include "game/scene/NoticeBuilder.h"
#include "game/scene/PiecesBuilder.h"
#include "game/scene/ScreensBuilder.h"
#include "game/scene/SessionBuilder.h"
#include "game/scene/ShopBuilder.h"
#include "game/scene/SocialBuilder.h"
#include "game/scene/SoundBuilder.h"
#include "game/screens/GameFinished.h"
#include "game/screens/MenuHandler.h"
#include "game/social/Watch.h"

namespace GameScene {

// The order is the order in which the objects are created, and so the order in which their
// components are created, updated and drawn at equal depth: keep it when adding a builder.
void Build(engine::Scene& scene) {
    // Before anything draws a random number: a recorded game starts from here.
    Watch::Get().SceneBuilding();
    BuildCamera(scene);
    EffectTemplates fx = BuildEffects(scene);
    Field field = BuildField(scene, fx);
    BuildSession(scene, *field.warningLine);
    Pieces pieces = BuildPieces(scene, fx, field);
    BuildSlowMotion(scene);
    BuildBallCount(scene);
    BuildSound(scene);
    MenuHandler& menus = BuildScreens(scene, *pieces.powerUps);
    BuildShop(scene, menus);
    BuildNotices(scene);
    // A new part of the game gets a builder of its own here, after the parts it needs (the
    // adverts and dialogs last, over everything).
    BuildAds(scene, *menus.gameFinished);
    BuildSocial(scene);
}

}  // namespace GameScene
