/*
 * Copies the state of watched nodes to ornaments: visibility and arc fill every frame, headings
 * every step.
 */
#include "content/hud/followers.h"

#include "engine/ui/rect.h"

namespace sidestreet::content::hud {

void ShownWith::OnFrame() {
    // Switches the children and not its own node, which has to stay active to go on checking.
    for (int i = 0; i < node().child_count(); ++i) node().child(i).SetActive(condition_());
}

void NeedleTrail::OnFrame() {
    const float middle = arc_->fill_start + arc_->fill_sweep / 2;
    // Measured from the arc's middle, so a needle a quarter of the sweep past it fills 0.75.
    arc_->fill_amount = Clamp01(0.5f + DeltaAngle(middle, ui::Rotation(*needle_)) / arc_->fill_sweep);
}

void HeadingDisplay::OnStep() {
    if (!pointer_->active_self()) return;
    const float heading = pointer_->local_euler().y;
    for (int i = 0; i < node().child_count(); ++i) ui::SetRotation(node().child(i).child(0), -heading);
}

} // namespace sidestreet::content::hud
