/*
 * Lays items out at a fixed spacing and moves the whole list so that the current one sits at the
 * middle. Reset places everything at once; each Step then eases towards the same layout.
 */
#include "game/garage/carousel.h"

#include "engine/scene/node.h"
#include "engine/ui/rect.h"

namespace sidestreet {
namespace {

constexpr float kSideScale = 0.4f;
constexpr float kShrinkRate = 0.1f;
constexpr float kSlideRate = 0.2f;

Vec2 PlaceOf(int index) {
    return {static_cast<float>(index) * Carousel::kSpacing, 0};
}

} // namespace

Node& Carousel::item(int index) const {
    return list_parent->child(index);
}

void Carousel::Reset(int count, int current) {
    count_ = count;
    // The first child is the template, so the list needs one before more can be made. Surplus
    // items are only switched off and serve again later.
    for (int index = list_parent->child_count(); index < count; ++index) {
        ui::SetAnchoredPosition(item(0).Copy(list_parent.get()), PlaceOf(index));
    }
    for (int index = 0; index < list_parent->child_count(); ++index) {
        item(index).SetActive(index < count);
        item(index).SetLocalScale(index == current ? 1 : kSideScale);
    }
    ui::SetAnchoredPosition(*list_parent, -PlaceOf(current));
}

void Carousel::Step(int current) {
    for (int index = 0; index < count_; ++index) {
        Node& node = item(index);
        // The current item grows at once; the one left behind shrinks gradually, 1 to 0.94 to
        // 0.886.
        node.SetLocalScale(index == current ? 1 : Lerp(node.local_scale().x, kSideScale, kShrinkRate));
    }
    ui::SetAnchoredPosition(*list_parent, Lerp(ui::AnchoredPosition(*list_parent), -PlaceOf(current), kSlideRate));
}

} // namespace sidestreet
