/*
 * Draws a canvas by walking its node tree from parent to child. Each child gets its own copy of
 * the brush, so placement, opacity, clip and mask pass down the tree but never to siblings. The
 * draw list and atlas are shared by all copies, which is why clip and mask are set again before
 * each graphic. Graphics draw through the brush's helpers, which apply the state gathered on the
 * way down.
 */
#include "engine/ui/brush.h"

#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/control.h"
#include "engine/ui/image.h"
#include "engine/ui/system.h"

namespace sidestreet::ui {
namespace {

constexpr float kDensityStep = 1.12f;
constexpr float kLeastScale = 0.2f; // smaller things are drawn from this scale's pictures

constexpr float kHoverHighlight = 0.13f;
constexpr float kPressHighlight = 0.26f;
constexpr float kPressScale = 0.96f;
constexpr float kDisabledOpacity = 0.4f;
// Less than one step of an 8-bit channel.
constexpr float kUnseen = 1 / 255.0f;
constexpr float kOverhang = 200; // units by which a glow, a slant or a long text may stick out of its rectangle

} // namespace

void Brush::DrawCanvas(const Canvas& canvas, DrawList& list, Atlas& atlas, const Control* hovered) {
    Brush brush;
    brush.list_ = &list;
    brush.atlas_ = &atlas;
    brush.hovered_ = hovered;
    brush.canvas_scale_ = canvas.ScaleFactor();
    brush.placement_ = Placement::Of(canvas);
    brush.clip_ = {Vec2{0}, list.Size()};
    brush.DrawNode(canvas.node());
}

float Brush::Density() const {
    const float scale = std::max(glm::length(to_screen().x_axis), glm::length(to_screen().y_axis)) / canvas_scale_;
    // Rounds to a power of 1.12, so that a changing zoom reuses a few picture sizes. A press at
    // 0.96 from scale 1 gives -0.36 steps, rounds to 0 and keeps its pictures. The lower bound
    // also keeps zero out of the logarithm.
    const float steps = std::round(std::log(std::max(kLeastScale, scale)) / std::log(kDensityStep));
    return canvas_scale_ * std::pow(kDensityStep, steps);
}

bool Brush::Upright() const {
    const auto& [x_axis, y_axis, origin] = to_screen();
    return x_axis.x > 0 && y_axis.y > 0 && std::abs(x_axis.y) + std::abs(y_axis.x) < 1e-4f;
}

Vec2 Brush::Snapped(Vec2 point) const {
    // The division below treats the axes separately and needs them positive, which holds only when
    // upright.
    if (!Upright()) return point;
    const Vec2 pixel = to_screen()(point);
    // At two pixels per unit from origin 0, 5.2 lies at pixel 10.4, snaps to 10 and returns 5.0.
    // The extra 0.001 sends values just under a half upwards despite rounding errors.
    return point + (glm::floor(pixel + 0.501f) - pixel) / Vec2{to_screen().x_axis.x, to_screen().y_axis.y};
}

Rgba8 Brush::Ink(Color color) const {
    Ease(color, kWhite, highlight_);
    return color.WithAlpha(color.a * opacity_);
}

void Brush::Quad(const TextureRef& texture, const Area& place, const Area& uv, Rgba8 ink) const {
    const auto corner = [&](float x, float y) { return DrawVertex{to_screen()(place.At({x, y})), uv.At({x, y}), ink}; };
    list_->AddQuad(texture, {corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)});
}

void Brush::DrawNode(const Node& node) {
    ApplyLooks(node);
    if (opacity_ < kUnseen) return;

    const Area whole{Vec2{0}, list_->Size()};
    const Area reach = to_screen().Around(area()).Grown(kOverhang * canvas_scale_);
    for (const auto& component : node.components()) {
        const auto* graphic = dynamic_cast<const Graphic*>(component.get());
        // Only the node's own graphics are skipped when out of view; its children may lie
        // elsewhere and are still visited.
        if (!graphic || !graphic->enabled() || reach.Within(clip_).Empty()) continue;
        list_->SetClip(clip_ == whole ? std::nullopt : std::optional{clip_});
        list_->SetMask(mask_ ? std::optional{*mask_} : std::nullopt);
        graphic->Draw(*this);
    }
    // A highlight brightens the control's own graphics, not its children, which do inherit its
    // opacity and zoom.
    highlight_ = 0;

    // Children hold a pointer to this local, which outlives the loop below.
    DrawMask mask;
    if (node.Get<Mask>()) {
        // Set after the node's own graphics, so a mask cuts only its children. Nested clips
        // intersect, while an inner sprite mask replaces the outer one.
        clip_ = clip_.Within(to_screen().Around(area()));
        if (const Image* image = node.Get<Image>(); image && image->sprite) {
            const Vec2 size = area().Size();
            mask = {image->sprite.texture, image->sprite.uv, to_screen()(area().min), to_screen().x_axis * size.x,
                    to_screen().y_axis * size.y};
            mask_ = &mask;
        }
    }
    for (int i = 0; i < node.child_count(); ++i) {
        const Node& child = node.child(i);
        if (!child.active()) continue;
        Brush inner = *this;
        inner.placement_ = placement_.Child(child);
        inner.DrawNode(child);
    }
}

void Brush::ApplyLooks(const Node& node) {
    if (const Group* group = node.Get<Group>()) {
        const float entrance = group->Entrance();
        opacity_ *= group->opacity * entrance;
        // With an entrance_scale of 0.8, a group halfway in is drawn at 0.9.
        Zoom(Lerp(group->entrance_scale, 1.0f, entrance));
    }
    const Control* control = node.Get<Control>();
    if (!control) return;
    // Being disabled outranks being held, which outranks hovering, so only one of these looks
    // applies.
    if (!control->interactable) {
        opacity_ *= kDisabledOpacity;
    } else if (control->reacts && System::Current().IsHeld(*control)) {
        highlight_ = kPressHighlight;
        Zoom(kPressScale);
    } else if (control->reacts && control == hovered_) {
        highlight_ = kHoverHighlight;
    }
}

void Brush::Zoom(float scale) {
    // The offset keeps the centre in place: for a centre at 50 and scale 0.96, 48 + 2 is 50 again.
    placement_.to_screen = to_screen() * Affine{{scale, 0}, {0, scale}, area().Center() * (1 - scale)};
}

} // namespace sidestreet::ui
