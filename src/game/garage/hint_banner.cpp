/*
 * Eases a notice between a hidden and a shown height. RememberPlace records both, so it comes
 * before the first Show or Step; Show restarts from the hidden one, and Step follows hint_active
 * until close_hint clears it.
 */
#include "game/garage/hint_banner.h"

#include "engine/scene/node.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"

namespace sidestreet {
namespace {

constexpr float kShownSeconds = 3;
constexpr float kSlideRate = 0.15f;

} // namespace

void HintBanner::RememberPlace() {
    hint_def_pos = ui::AnchoredPosition(*global_hint).y;
    // A hidden height of 50 gives a shown one of -100.
    hint_down_pos = -2 * hint_def_pos;
}

void HintBanner::Show(Component& owner, std::string text) {
    ui::SetAnchoredPosition(*global_hint, {0, hint_def_pos});
    global_hint_text->text = std::move(text);
    hint_active = true;
    owner.Start(close_hint(kShownSeconds));
}

void HintBanner::Step() {
    const Vec2 target{0, hint_active ? hint_down_pos : hint_def_pos};
    ui::SetAnchoredPosition(*global_hint, Lerp(ui::AnchoredPosition(*global_hint), target, kSlideRate));
}

Routine HintBanner::close_hint(float seconds) {
    co_await Seconds{seconds};
    hint_active = false;
}

} // namespace sidestreet
