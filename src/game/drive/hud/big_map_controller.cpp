#include "game/drive/hud/big_map_controller.h"

#include "engine/input/input.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"
#include "engine/ui/scroll_view.h"
#include "game/drive/gameplay_ui.h"

namespace sidestreet {

void BigMapController::ToggleBigMap(bool toggle) {
    ToggleMapEventsUI(toggle);
    minimap->SetActive(!toggle);
    bigmap->SetActive(toggle);
    mapMaskImage->sprite = toggle ? bigmapMask : minimapMask;
    scrollRect->SetNormalizedPosition({0.5f, 0.5f});
    MoveMap(toggle);
    ToggleSizeChange(toggle);
}

void BigMapController::ToggleMapEventsUI(bool toggle) {
    gameplayUi->BigMapMode = toggle;
    for (const Handle<UI::MapEventUI>& marker : gameplayUi->map.mapEnevtsUI) marker->FollowBigMap(toggle);
}

void BigMapController::MoveMap(bool toggle) {
    mapRectTransform->SetParent(toggle ? &*bigmapParent : &*minimapParent, Node::Keep::kLocalPose);
    ui::SetAnchoredPosition(*mapRectTransform, {});
    ui::SetSizeDelta(*mapRectTransform, {});
}

void BigMapController::ToggleSizeChange(bool toggle) {
    toggle ? EnableSizeChange() : DisableSizeChange();
}

void BigMapController::EnableSizeChange() {
    StopAllRoutines();
    Start(FollowPinch());
}

void BigMapController::DisableSizeChange() {
    StopAllRoutines();
    mapRectTransform->SetLocalScale(normalMapScale);
    mapRectTransform->SetLocalRotation({});
}

Routine BigMapController::FollowPinch() {
    for (bool was_pinching = false;; co_await NextFrame{}) {
        const std::span<const Touch> touches = Input::Touches();
        const bool pinching = touches.size() >= 2;
        scrollRect->horizontal = scrollRect->vertical = !pinching;
        if (pinching) {
            const Vec2 between_fingers = touches[0].position - touches[1].position;
            if (was_pinching) Pinch(between_fingers);
            prevTouchDistance = glm::length(between_fingers);
            prevVector = between_fingers;
        }
        was_pinching = pinching;
    }
}

void BigMapController::Pinch(Vec2 between_fingers) {
    const float twist = SignedAngle(Vec3(prevVector, 0), Vec3(between_fingers, 0), kForward);
    if (std::abs(twist) > angleThreshold) mapRectTransform->Rotate({0, 0, twist});

    const float spread = glm::length(between_fingers) - prevTouchDistance;
    if (std::abs(spread) > distanceThreshold) {
        const float scale = mapRectTransform->local_scale().x + spread * Clock::Delta() * scaleSpeedMultiplier;
        mapRectTransform->SetLocalScale(std::clamp(scale, normalMapScale, maxMapScale));
    }
}

} // namespace sidestreet
