/*
 * Hands input events to the controls and draws the canvases. A press makes a grip, which ties the
 * pointer to one control; moves and the release then go to that control wherever the pointer is,
 * unless a scroll view or another button of its slide group takes the grip over. Callbacks may
 * remove controls or move the focus, so both are kept in handles and the state is updated before a
 * callback runs. HandleInput drops grips and focus that are no longer usable before it takes the
 * new events.
 */
#include "engine/ui/system.h"

#include <algorithm>

#include "engine/core/device.h"
#include "engine/input/input.h"
#include "engine/render/render_texture.h"
#include "engine/scene/world.h"
#include "engine/ui/brush.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "engine/ui/queries.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text_field.h"

namespace sidestreet::ui {
namespace {

constexpr float kDragThreshold = 12; // canvas units that a press on a button may slip before its list scrolls

/// The view that should take over a press on `control` that has moved by `pixels`.
ScrollView* ViewToDrag(const Control& control, Vec2 pixels) {
    ScrollView* view = control.node().GetInParents<ScrollView>();
    const Canvas* canvas = control.node().GetInParents<Canvas>();
    // The held control may itself be the view, which then needs no takeover.
    if (!view || !canvas || view == &control || !view->Usable()) return nullptr;
    // The flags act as 0 or 1 and drop movement the view cannot follow: in a horizontal view a
    // slip of (5, 40) counts as 5.
    const Vec2 along_view = pixels * Vec2{view->horizontal, view->vertical};
    return glm::length(along_view) > kDragThreshold * canvas->ScaleFactor() ? view : nullptr;
}

void ScrollAt(Vec2 point, float notches) {
    const std::vector<Node*> nodes = NodesAt(point);
    // Only the topmost node counts, so a panel in front keeps the wheel from a list behind it.
    ScrollView* view = nodes.empty() ? nullptr : nodes.front()->GetInParents<ScrollView>();
    if (view && view->Usable()) view->Scroll(notches);
}

void ClickShortcut(Key key) {
    const auto answers = [&](const Control* control) {
        const auto* button = dynamic_cast<const Button*>(control);
        return button && (button->shortcut == key || button->second_shortcut == key);
    };
    // This cheap look comes first because ListControls walks the screen again for each usable
    // control it sees.
    if (std::ranges::none_of(World::FindAll<Button>(), answers)) return; // most keys are for driving
    const std::vector<ListedControl> controls = ListControls();
    // Searched from the end, as the list is in drawing order. A button that is covered at its
    // middle does not answer.
    const auto topmost = std::find_if(controls.rbegin(), controls.rend(), [&](const ListedControl& listed) {
        return listed.reachable && answers(listed.control);
    });
    if (topmost == controls.rend()) return;
    topmost->control->OnPress(topmost->area.Center());
    topmost->control->OnRelease(true);
}

} // namespace

System::System() : atlas_(std::make_unique<Atlas>()) {}
System::~System() = default;

void System::HandleInput() {
    World& world = World::Current();
    const bool paused = Input::Current().paused_this_frame();
    // Counts down because Release erases the grip, which shifts only grips that have been dealt
    // with.
    for (size_t i = grips_.size(); i-- > 0;) {
        const Grip& grip = grips_[i];
        if (paused || !grip.control || !grip.control->Usable()) world.Safely([&] { Release(grip.pointer, nullptr); });
    }
    if (focus_ && !focus_->Usable()) world.Safely([&] { SetFocus(nullptr); });

    for (const InputEvent& event : Input::Current().events()) world.Safely([&] { Take(event); });
    // Comes after the events, which may have moved the focus.
    Input::SetTyping(focus() != nullptr);
}

void System::EndFrame() {
    // Layouts run first so that the canvases recorded below show their results.
    World::ForEach<Layout>([](Layout& layout) {
        if (layout.enabled()) layout.Apply();
    });
    World::ForEach<Canvas>([&](const Canvas& canvas) {
        if (!canvas.enabled() || !canvas.target) return;
        DrawList list(canvas.Size());
        Brush::DrawCanvas(canvas, list, *atlas_);
        canvas.target->Record(list);
    });
}

void System::Draw(DrawList& list) {
    atlas_->Trim();
    list.Reset(Device::Current().screen_size);
    // A touch screen, a hidden cursor or a held button leaves nothing highlighted.
    const bool hovering = Device::IsDesktop() && Input::CursorVisible() && !Input::MouseHeld();
    const Control* hovered = hovering ? ControlAt(Input::MousePosition()) : nullptr;
    for (const Canvas* canvas : ScreenCanvases()) Brush::DrawCanvas(*canvas, list, *atlas_, hovered);
}

bool System::IsHeld(const Control& control) const {
    return std::ranges::any_of(grips_, [&](const Grip& grip) { return grip.control == &control; });
}

TextField* System::focus() const {
    return focus_.get();
}

void System::SetFocus(TextField* field) {
    TextField* before = focus();
    focus_ = field;
    // Raised after the switch, so a listener that asks for the focus sees the new field. Setting
    // the same field again raises nothing.
    if (before && before != field) before->edit_ended(before->text());
}

void System::Take(const InputEvent& event) {
    if (const auto* mouse = std::get_if<MouseEvent>(&event)) {
        // A locked cursor points at nothing, but it can still let go.
        if (Input::CursorVisible() || mouse->action == PointerAction::kUp)
            Point(kMouse, mouse->action, mouse->position);
    } else if (const auto* touch = std::get_if<TouchEvent>(&event)) {
        Point(touch->finger, touch->action, touch->position);
    } else if (const auto* scroll = std::get_if<ScrollEvent>(&event)) {
        ScrollAt(Input::MousePosition(), scroll->notches);
    } else if (const auto* key = std::get_if<KeyEvent>(&event); key && key->down) {
        PressKey(*key);
    } else if (const auto* typed = std::get_if<TextEvent>(&event); typed && focus_) {
        focus_->Type(typed->text);
    }
}

void System::Point(int pointer, PointerAction action, Vec2 point) {
    if (action == PointerAction::kDown) return Press(pointer, point);
    const auto grip = std::ranges::find(grips_, pointer, &Grip::pointer);
    // A move or release without a grip belongs to a press that no control took, or whose grip was
    // dropped since.
    if (grip == grips_.end()) return;
    if (action == PointerAction::kUp) return Release(pointer, ControlAt(point));
    if (grip->control) Drag(*grip, point);
}

void System::Press(int pointer, Vec2 point) {
    // A second press without a release between them cancels the first, so a pointer has at most
    // one grip.
    Release(pointer, nullptr);
    const Handle<Control> control = ControlAt(point);
    // Ends the edit before the new control hears of its press. The listeners may remove that
    // control, hence the handle and the test below.
    if (control.get() != focus()) SetFocus(nullptr);
    // A control answers to one pointer at a time; a second finger on it is ignored.
    if (!control || !control->Usable() || IsHeld(*control)) return;
    // Stored before the callback, so that IsHeld is already true inside OnPress.
    grips_.push_back({pointer, control, point});
    control->OnPress(point);
}

void System::Drag(Grip& grip, Vec2 point) {
    if (SlideOnto(grip, point)) return;
    if (ScrollView* view = ViewToDrag(*grip.control, point - grip.start); view && !IsHeld(*view)) {
        // The old control is released without a click, and the view is pressed where the grip
        // began. The slip up to the threshold is thus not lost: a press at x 100 taken over at 130
        // scrolls by the full 30 pixels.
        std::exchange(grip.control, view)->OnRelease(false);
        view->OnPress(grip.start);
    }
    grip.control->OnDrag(point);
}

bool System::SlideOnto(Grip& grip, Vec2 point) {
    const auto* from = dynamic_cast<const Button*>(grip.control.get());
    if (!from || from->slide_group.empty()) return false;
    const Handle<Control> under = ControlAt(point);
    const auto* to = dynamic_cast<const Button*>(under.get());
    // A refusal here leaves the grip with the first button, and Drag carries on as for any
    // control.
    if (!to || to == from || to->slide_group != from->slide_group || !to->Usable() || IsHeld(*to)) return false;
    std::exchange(grip.control, under)->OnRelease(false);
    // The slip that may start a scroll is measured from the new button on.
    grip.start = point;
    if (under) under->OnPress(point); // the release may have taken it away
    return true;
}

void System::Release(int pointer, const Control* under_pointer) {
    const auto grip = std::ranges::find(grips_, pointer, &Grip::pointer);
    if (grip == grips_.end()) return;
    const Handle<Control> control = grip->control;
    // Erased before the callback, which thus finds the control free. The release completes only if
    // the pointer is still over the same control and that is still usable.
    grips_.erase(grip);
    if (control) control->OnRelease(control == under_pointer && control->Usable());
}

void System::PressKey(const KeyEvent& event) {
    if (!focus_) {
        // Shortcuts rest while a field has the focus. A key held down clicks once, though
        // backspace below does repeat.
        if (!event.repeat) ClickShortcut(event.key);
    } else if (event.key == Key::kBackspace) {
        focus_->EraseLast();
    } else if (event.key == Key::kReturn || event.key == Key::kEscape) {
        SetFocus(nullptr);
    }
}

} // namespace sidestreet::ui
