#pragma once

#include "engine/render/texture.h"
#include "game/drive/fwd.h"

namespace sidestreet {

/// Moves the map between the minimap's frame and the full screen, where two fingers zoom and turn it.
class BigMapController : public Component {
public:
    void ToggleBigMap(bool toggle);
    void EnableSizeChange();
    /// Also undoes the zoom and the turn.
    void DisableSizeChange();

    // Set by the scene.
    Handle<Gameplay_UI> gameplayUi;
    Handle<ui::Image> mapMaskImage;
    Sprite minimapMask;
    Sprite bigmapMask;
    Handle<Node> minimap;
    Handle<Node> bigmap;
    Handle<Node> mapRectTransform; // keeps its local rotation and scale when it changes parent
    Handle<Node> minimapParent;
    Handle<Node> bigmapParent;
    float distanceThreshold = 1; // pixels
    float angleThreshold = 1;    // degrees
    float maxMapScale = 1;
    float normalMapScale = 1;
    float scaleSpeedMultiplier = 0; // per pixel of pinch, per second
    Handle<ui::ScrollView> scrollRect;

private:
    void ToggleMapEventsUI(bool toggle);
    void MoveMap(bool toggle);
    void ToggleSizeChange(bool toggle);
    Routine FollowPinch();
    void Pinch(Vec2 between_fingers);

    float prevTouchDistance = 0;
    Vec2 prevVector;
};

} // namespace sidestreet
