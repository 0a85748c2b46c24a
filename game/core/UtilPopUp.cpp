// Util's one-call message box.
#include "engine/base/Log.h"
#include "game/core/Util.h"
#include "game/social/ZintraNativePopup.h"

// The box tells its caller nothing: the two answers only write to the log.
void Util::ShowPopUp(const std::string& title, const std::string& dialogmessage) {
    ZintraNativePopup popup(title, dialogmessage);
    popup.AddAction("OK", [] { engine::Log::Write("ok pressed"); });
    popup.AddDismissListener([] { engine::Log::Write("dismiss listener"); });
    popup.Show();
}
