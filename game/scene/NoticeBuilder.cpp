#include "game/scene/NoticeBuilder.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/UIRect.h"
#include "game/art/Palette.h"
#include "game/scene/ScreenKit.h"
#include "game/screens/SaveNotice.h"

namespace palette = art::palette;

namespace GameScene {

// At the very foot of the screen, under the buy buttons and the menus' lowest buttons, so it
// never hides the field or a button; drawn over every screen.
void BuildNotices(engine::Scene& s) {
    SceneObject& root = s.CreateObject("Notices");
    root.AddComponent<engine::Canvas>().sortingOrder = ScreenOrder::Notice;
    auto& notice = root.AddComponent<SaveNotice>();

    SceneObject& strip = Node(s, "SaveNotice", root, {0, 13}, {1080, 26}, kBottom);
    Image(strip, {}, Colour::Hex(0x070A1C, 0.78f));
    notice.text = &Text(s, "Text", strip, {0, 0}, 24, palette::kWarning, "", false);
    notice.text->object().GetComponent<engine::UIRect>()->sizeDelta = {1060, 26};
    notice.strip = &strip;
    strip.SetActive(false);
}

}  // namespace GameScene
