/*
 * Sends mouse, touch, wheel, key and text events through whole frames and checks which controls
 * react. Buttons made by Logged write their presses, releases and clicks into one log, so a test
 * compares the full sequence, including events that must not appear. Positions are screen pixels,
 * and on the fixture's screen a box at canvas position (x, y) has its centre at (640 + x, 360 +
 * y).
 */
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/queries.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_field.h"
#include "engine/ui_fixture.h"

namespace sidestreet::ui {
namespace {

using enum PointerAction;
using testing::ElementsAre;

class UiInput : public UiTest {
protected:
    /// A button that writes "+name" when pressed, "-name" when released and "name" when clicked.
    Button& Logged(Node& node) {
        // The button is its own listener, so the listeners end with it. The name is captured by
        // value and needs no living node.
        auto& button = node.Add<Button>();
        button.pressed.Add(button, [this, name = node.name()] { log.push_back("+" + name); });
        button.released.Add(button, [this, name = node.name()] { log.push_back("-" + name); });
        button.clicked.Add(button, [this, name = node.name()] { log.push_back(name); });
        return button;
    }

    /// A view 300 wide in the middle of the screen, over ten buttons of 100.
    ScrollView& Strip() {
        // The view covers x from 490 to 790. The content starts at its left edge and grows to
        // 1000, so row 0 covers 490 to 590, row 1 up to 690, row 2 up to 790, and the rest lie
        // outside.
        Node& node = Box(canvas, "view", {}, {300, 100});
        node.Add<Mask>();
        auto& view = node.Add<ScrollView>();
        view.content = Box(node, "content", {}, {0, 100}, {0, 0.5f});
        view.content->Require<Rect>().pivot.x = 0;
        view.content->Add<Layout>().fit = true;
        for (int i = 0; i < 10; ++i) Logged(Box(*view.content, std::to_string(i), {}, {100, 100}));
        // A frame must pass before the rows are in their places and can be hit.
        engine.Run(0.02);
        return view;
    }

    std::vector<std::string> log;
};

TEST_F(UiInput, AClickNeedsBothEndsOnAUsableButton) {
    Button& button = Logged(Box(canvas, "a", {}, {100, 60}));
    int sounds = 0;
    engine.ui.click_sound.Add(button, [&] { ++sounds; });

    // The button covers x from 590 to 690. Released at 700 it logs "-a" without a click, a press
    // that begins at 700 logs nothing, and neither does one on a button that is switched off.
    Click({640, 360});
    Mouse(kDown, {640, 360});
    Mouse(kUp, {700, 360});
    Mouse(kDown, {700, 360});
    Mouse(kUp, {640, 360});
    button.interactable = false;
    Click({640, 360});

    EXPECT_THAT(log, ElementsAre("+a", "-a", "a", "+a", "-a"));
    EXPECT_EQ(sounds, 1);
}

TEST_F(UiInput, TheTopmostHitTakesThePressButAllAreReported) {
    Node& over = World::Create("over");
    over.Add<Canvas>(5);
    Node& veil = over.AddChild("veil");
    veil.Add<Image>().takes_pointer = true;
    Node& later = World::Create("later");
    later.Add<Canvas>(0);
    Button& button = Logged(Box(later, "a", {}, {100, 60}));
    button.shortcut = Key::kEscape;

    // The veil's canvas has the higher order and takes the press. It blocks the shortcut too,
    // since a covered button is not reachable.
    Click({640, 360});
    Send(KeyEvent{Key::kEscape, true});
    EXPECT_THAT(log, ElementsAre());
    EXPECT_THAT(NodesAt({640, 360}), ElementsAre(&veil, &button.node()));
    EXPECT_FALSE(ListControls().at(0).reachable);

    veil.SetActive(false);
    // The key is still down from before, so it has to go up before it can be pressed anew.
    Send(KeyEvent{Key::kEscape, false});
    Send(KeyEvent{Key::kEscape, true});
    EXPECT_THAT(log, ElementsAre("+a", "-a", "a"));
    EXPECT_TRUE(ListControls().at(0).reachable);
}

TEST_F(UiInput, FingersHoldSeveralButtonsAndNoneStaysDown) {
    Node& gas = Logged(Box(canvas, "gas", {200, 0}, {100, 100})).node();
    Logged(Box(canvas, "left", {-200, 0}, {100, 100}));

    Send(TouchEvent{kDown, 0, {840, 360}});
    Send(TouchEvent{kDown, 1, {440, 360}});
    EXPECT_THAT(log, ElementsAre("+gas", "+left"));

    // A hidden button lets go on the next frame, and a pause releases the other. The fingers that
    // lift later find nothing held, so there is no second release and no click.
    gas.SetActive(false);
    engine.Run(0.02);
    Send(PauseEvent{});
    Send(TouchEvent{kUp, 0, {840, 360}});
    Send(TouchEvent{kUp, 1, {440, 360}});
    EXPECT_THAT(log, ElementsAre("+gas", "+left", "-gas", "-left"));
}

TEST_F(UiInput, AFingerSlidesFromButtonToButtonOnlyWithinAGroup) {
    Button& left = Logged(Box(canvas, "left", {-200, 0}, {100, 100}));
    Button& right = Logged(Box(canvas, "right", {-90, 0}, {100, 100}));
    Button& gas = Logged(Box(canvas, "gas", {200, 0}, {100, 100}));
    left.slide_group = right.slide_group = "steering";
    gas.slide_group = "pedals";

    // The buttons cover 390 to 490, 500 to 600 and 790 to 890. At 840 the finger is over "gas",
    // but "right" stays held because the groups differ.
    Send(TouchEvent{kDown, 0, {440, 360}});
    Send(TouchEvent{kMove, 0, {500, 360}}); // still on the first
    Send(TouchEvent{kMove, 0, {550, 360}});
    Send(TouchEvent{kMove, 0, {840, 360}}); // another group's
    EXPECT_THAT(log, ElementsAre("+left", "-left", "+right"));
    Send(TouchEvent{kUp, 0, {840, 360}});

    // Nor onto one that another finger holds, or that is switched off.
    Send(TouchEvent{kDown, 1, {550, 360}});
    // Finger 0 reaches "right" while finger 1 holds it, and again after it was switched off, so
    // "left" stays held both times. It is released away from its button and gives no click.
    Send(TouchEvent{kDown, 0, {440, 360}});
    Send(TouchEvent{kMove, 0, {550, 360}});
    Send(TouchEvent{kUp, 1, {550, 360}});
    right.interactable = false;
    Send(TouchEvent{kMove, 0, {551, 360}});
    Send(TouchEvent{kUp, 0, {551, 360}});
    EXPECT_THAT(log, ElementsAre("+left", "-left", "+right", "-right", "+right", "+left", "-right", "right", "-left"));
}

TEST_F(UiInput, AButtonMayDestroyItselfWhenPressed) {
    Button& button = Logged(Box(canvas, "a", {}, {100, 60}));
    // Added after the logging listener, so "+a" is written first. The move and the release must
    // then cope with a held button that is gone.
    button.pressed.Add(button, [&] { button.node().Destroy(); });
    Mouse(kDown, {640, 360});
    Mouse(kMove, {650, 360});
    Mouse(kUp, {650, 360});
    EXPECT_THAT(log, ElementsAre("+a"));
}

TEST_F(UiInput, ADragScrollsTheListInsteadOfClickingItsRow) {
    ScrollView& view = Strip();
    Click({640, 360});
    Click({840, 360}); // a row lies there, behind the mask
    EXPECT_THAT(log, ElementsAre("+1", "-1", "1"));
    EXPECT_EQ(ListControls().size(), 4); // the view and three rows

    log.clear();
    // The drag moves the content by 600 - 740 = -140 and ignores the 20 pixels upwards. The
    // content can move 1000 - 300 = 700, so the normalized position is 140 / 700 = 0.2. Row 2,
    // pressed at first, is released without a click.
    Mouse(kDown, {740, 360});
    Mouse(kMove, {600, 380});
    EXPECT_THAT(AnchoredPosition(*view.content), IsAt(-140, 0));
    EXPECT_THAT(view.NormalizedPosition(), IsAt(0.2, 0));
    Mouse(kUp, {600, 380});
    EXPECT_THAT(log, ElementsAre("+2", "-2"));

    // The wheel asks for more than is left and stops at the end, -700; half of the range is then
    // -350.
    Send(ScrollEvent{-50});
    EXPECT_THAT(AnchoredPosition(*view.content), IsAt(-700, 0));
    view.SetHorizontalPosition(0.5f);
    engine.Run(1);
    EXPECT_THAT(AnchoredPosition(*view.content), IsAt(-350, 0));
}

TEST_F(UiInput, ASliderFollowsThePointerWithinItsRange) {
    // This screen has two pixels to a unit, so the track covers 1080 to 1480. At 1380 the share is
    // 300 / 400 = 0.75 and the value -0.5 + 0.75 = 0.25. Positions and values beyond the ends are
    // clamped.
    engine.device.screen_size = {2560, 1440};
    Node& node = Box(canvas, "slider", {}, {200, 56});
    auto& slider = node.Add<Slider>();
    slider.track = node;
    slider.min = -0.5f;
    slider.max = 0.5f;
    std::vector<float> values;
    slider.changed.Add(slider, [&](float value) { values.push_back(value); });

    Mouse(kDown, {1380, 720});
    Mouse(kMove, {100, 100});
    Mouse(kUp, {100, 100});
    slider.SetValue(3);
    EXPECT_THAT(values, ElementsAre(0.25f, -0.5f, 0.5f));
}

TEST_F(UiInput, AFocusedFieldTakesTheKeyboard) {
    auto& field = Box(canvas, "field", {}, {200, 56}).Add<TextField>();
    field.max_length = 4;
    Send(TextEvent{"no"});
    Click({640, 360});
    Send(KeyEvent{Key::kW, true});
    // The key is down, but the game does not see it as held while the field has the focus.
    EXPECT_FALSE(Input::KeyHeld(Key::kW));

    // The line break is dropped and the limit of 4 counts characters, not bytes, so "z" no longer
    // fits.
    Send(TextEvent{"a\nñ😀éz"});
    EXPECT_EQ(field.text(), "añ😀é");
    Send(KeyEvent{Key::kBackspace, true});
    Send(KeyEvent{Key::kBackspace, true, true});
    EXPECT_EQ(field.text(), "añ");

    // The key never went up, so once the field is gone the game sees it as held.
    field.node().Destroy();
    engine.Run(0.02);
    EXPECT_TRUE(Input::KeyHeld(Key::kW));
}

} // namespace
} // namespace sidestreet::ui
