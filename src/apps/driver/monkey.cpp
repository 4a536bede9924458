/*
 * Plays the game at random and throws at the first broken rule. Play repeats an action, a wait and
 * a check of the world and the save, and at intervals FindTheWayOut has to get back from wherever
 * the actions have led. The random choices here come from one generator seeded by the options.
 * Note keeps the latest actions, so that Fail can tell what came before the problem.
 */
#include "apps/driver/monkey.h"

#include <stdexcept>

#include <fmt/format.h>

#include "content/garage/performance_rows.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "engine/ui/queries.h"
#include "engine/ui/rect.h"
#include "game/common/car_keys.h"
#include "game/common/save_keys.h"
#include "game/garage/menu.h"
#include "game/services/save_bridge.h"

namespace sidestreet {
namespace {

// Play(600) looks for the way out after actions 250, 500 and 600.
constexpr int kActionsBetweenWaysOut = 250;

// clang-format off
constexpr Key kKeys[] = {Key::kW, Key::kW, Key::kA, Key::kS, Key::kD, Key::kSpace, Key::kX, Key::kQ, Key::kE, Key::kB,
                         Key::kC, Key::kM, Key::kReturn, Key::kEscape, Key::kBackspace, Key::kLeftShift};
// Besides plain text there are markup tags, format signs, characters of three and four bytes in
// UTF-8, and quotes.
constexpr const char* kTexts[] = {"a", "Ada Swift", "<size=900>", "</i>%s{}", "漢字😀", "'; --"};

// In the order in which to try them.
constexpr std::string_view kWaysOut[] = {
    "CloseAd", "CancelPurchase", "Dismiss", "ApplyPrizeAndContinue", "ResetProgress", "CloseRacingResults", "ClosePopup",
    "DailyRewardPanelToggleWithAd:false", "BoxPurchaseRequestPopupToggle:false", "FuelPopupToggle:false",
    "LevelsPanelToggle:false", "PlaySingleSubmenuToggle:false", "CloseStageDialog", "Back", "SkipTutorial",
    "ActivatePhotoMode:false", "ShowHideUI:true", "ToggleTeleportDialog:false", "ToggleBigMap:false", "CloseDoubleReward",
    "EngineNO", "OkBtnClickHandler", "EndRace", "BackToMenu", "Pause"};
// clang-format on

/// Whether the shop stands open without the tabs or the goods to buy; false while it is shut or still sliding.
bool ShopStandsEmpty() {
    const Menu* menu = World::Find<Menu>();
    if (!menu || !menu->iap_mode || !menu->shop.iap_menu->active()) return false;
    if (ui::AnchoredPosition(*menu->shop.iap_menu).y > 1) return false;
    bool tabs = false, goods = false;
    for (const ui::ListedControl& control : ui::ListControls()) {
        // The operation is what stands before the first colon: "GoTestDrive:1" gives
        // "GoTestDrive". Without a colon, find gives npos and substr keeps the whole name.
        const std::string_view operation = std::string_view(control.name).substr(0, control.name.find(':'));
        tabs |= operation == "BuyMisteryBoxPanelToggle";
        goods |= operation == "BuyCash" || operation == "BuyMisteryBox";
    }
    // One of the two missing is enough. Controls count here whether or not they can be reached.
    return !tabs || !goods;
}

/// The first saved sum that its stages do not account for; empty when all agree.
std::string StraySum(const CarKeys& car) {
    // Each row adds its figures times its saved stage: stage 2 with a power_increase of 15 adds
    // 30. Rows with `nos` go to a key of their own. A key is entered even when its sum is 0, so a
    // saved sum with no stages behind it is found too.
    std::map<std::string, int> sums;
    for (const auto& [name, stats] : content::kPerformanceRows) {
        const int stage = SaveBridge::GetIntOP(car.Stage(name), 0);
        sums[stats.nos ? car.NOS_Power() : car.PowerIncrease()] += stage * stats.power_increase;
        sums[car.BrakePower()] += stage * stats.brake_power;
        sums[car.GripIncrease()] += stage * stats.grip_increase;
        sums[car.WeightReduce()] += stage * stats.weight_reduce;
    }
    for (const auto& [key, sum] : sums) {
        if (SaveBridge::GetIntOP(key, 0) != sum) return key;
    }
    return {};
}

} // namespace

// The argument has been moved from by the time the generator and the driver are made, so they read
// `options_`, which has to be declared before them.
Monkey::Monkey(Options options)
    : options_(std::move(options)), rng_(options_.seed), driver_(std::make_unique<Driver>(options_)) {}

void Monkey::Play(int actions) {
    for (int done = 1; done <= actions; ++done) {
        Act();
        // Mostly quicker than a person, to land inside transitions.
        driver_->Run(rng_.Chance(0.2f) ? rng_.Range(0.5f, 2.5f) : rng_.Range(0.0f, 0.25f));
        if (done % kActionsBetweenWaysOut == 0 || done == actions) FindTheWayOut();
        CheckSoundness();
    }
}

// The limits add up, out of 1000 draws: 720 are taps, the next 80 drags, then 100 keys, 20
// pinches, 10 shifts of the clock and 4 restarts. The last 66 are the small actions below.
void Monkey::Act() {
    const int draw = rng_.Range(0, 1000);
    if (draw < 720) return TapAControl();
    if (draw < 800) return Drag();
    if (draw < 900) return PressAKey();
    if (draw < 920) return Pinch();
    if (draw < 930) return MoveTheClock();
    if (draw < 934) return Restart();

    Note("something small");
    if (draw < 960) return driver_->Tap(AnyPoint());
    if (draw < 975) return driver_->Type(rng_.Pick(kTexts));
    if (draw < 985) return driver_->Scroll(rng_.Range(-5.0f, 5.0f));
    if (draw < 995) return driver_->Tilt(rng_.Range(-1.0f, 1.0f));
    driver_->Background();
}

void Monkey::TapAControl() {
    // By operation first, or a list of thirty cells would crowd out the one button beside it.
    std::map<std::string, std::vector<Vec2>> by_operation;
    for (const ui::ListedControl& control : ui::ListControls()) {
        if (control.reachable)
            by_operation[control.name.substr(0, control.name.find(':'))].push_back(control.area.At(Vec2{0.5f}));
    }
    if (by_operation.empty()) return driver_->Run(1);

    // The upper end of the range is left out, so the iterator stays short of the end; the map is
    // known not to be empty here.
    const auto& [operation, places] =
        *std::next(by_operation.begin(), rng_.Range(0, static_cast<int>(by_operation.size())));
    Note(operation);
    tapped_.insert(operation);
    const Vec2 place = rng_.Pick(places);
    // A tap is a drag that stays in place. One in ten is held for 1.5 seconds.
    driver_->Drag(place, place, rng_.Chance(0.1f) ? 1.5 : 0);
}

Vec2 Monkey::AnyPoint() {
    return Vec2{rng_.Range(0.0f, 1.0f), rng_.Range(0.0f, 1.0f)} * Vec2(options_.size);
}

void Monkey::Drag() {
    Note("drag");
    const Vec2 from = rng_.Chance(0.3f) ? Vec2(options_.size) / 2.0f : AnyPoint();
    const Vec2 to = AnyPoint();
    driver_->Drag(from, to, rng_.Range(0.0f, 0.6f));
}

void Monkey::Pinch() {
    // The driver throws for a second finger on a desktop, so a key takes the place of the pinch.
    if (Device::IsDesktop()) return PressAKey();
    Note("two fingers");
    for (const int finger : {0, 1}) driver_->Down(AnyPoint(), finger);
    // The fingers take turns, with three moves each.
    for (int move = 0; move < 6; ++move) driver_->Move(AnyPoint(), move % 2);
    for (const int finger : {0, 1}) driver_->Up(finger);
}

void Monkey::PressAKey() {
    const Key key = rng_.Pick(kKeys);
    // A key that is held is let go, and any other is pressed and stays down through the actions
    // that follow.
    const bool down = held_.erase(key) == 0;
    if (down) held_.insert(key);
    Note(fmt::format("key {} {}", static_cast<int>(key), down ? "down" : "up"));
    driver_->SetKey(key, down);
}

void Monkey::MoveTheClock() {
    // From about one day back to nearly three days ahead.
    const int minutes = rng_.Range(-1500, 4000);
    Note(fmt::format("clock {}", minutes));
    driver_->ShiftClock(minutes);
}

void Monkey::Restart() {
    Note("restart");
    // Read while the old driver still stands, so that the new run takes up the date the old one
    // had reached.
    options_.date = Clock::LocalSeconds();
    // Drawn from the same generator, so the seed of the first run also settles those of the later
    // ones.
    options_.seed = rng_.Next();
    // The new app has seen none of these presses, so the next draw of such a key has to press it.
    held_.clear();
    // Without this the new app would be built while the old one is still alive, as the assignment
    // deletes the old one last.
    driver_.reset();
    driver_ = std::make_unique<Driver>(options_);
}

void Monkey::CheckSoundness() {
    if (World::Current().errors() > 0) Fail("a callback threw");
    if (SaveBridge::GetIntOP(keys::kBank, 0) < 0) Fail("the bank is negative");
    if (ShopStandsEmpty()) Fail("the shop is open with nothing in it");
    // Slots are counted from 0, and the first without a key ends the search.
    for (int slot = 0; SaveBridge::HasKeyOP(CarKeys::SlotName(slot)); ++slot) {
        const std::string stray = StraySum(CarKeys(CarKeys::SlotName(slot)));
        if (!stray.empty()) Fail(stray + " disagrees with the stages");
    }
}

void Monkey::FindTheWayOut() {
    // The set is emptied at once while the loop walks its old contents, so the keys count as
    // released from here on.
    for (const Key key : std::exchange(held_, {})) driver_->SetKey(key, false);
    if (!Input::CursorVisible()) { // photo mode has the mouse, and the same key gives it back
        for (const bool down : {true, false}) driver_->SetKey(Key::kC, down);
    }
    // Gives up after 150 tries, which is at least 90 seconds of game time.
    for (int tries = 0; tries < 150; ++tries) {
        // A player with no car cannot leave the market.
        const bool owns_a_car = SaveBridge::GetIntOP(keys::kNewCar, 0) != 0;
        if (driver_->Reachable(owns_a_car ? "GoCustomization" : "GoTestDrive:1")) return;

        // Each try starts again from the top of the list, so of several ways within reach the
        // earliest is taken.
        const auto way =
            std::ranges::find_if(kWaysOut, [&](std::string_view name) { return driver_->Reachable(name); });
        if (way != std::end(kWaysOut)) {
            Note(fmt::format("out by {}", *way));
            driver_->Tap(*way);
        }
        // Runs even when nothing could be tapped, as a transition may still have to end before a
        // control comes within reach.
        driver_->Run(0.6);
    }
    Fail("there is no way out of this screen");
}

void Monkey::Note(std::string action) {
    // The same action many times in a row takes one place, so the 20 that are kept reach further
    // back.
    if (!recent_.empty() && recent_.back() == action) return;
    recent_.push_back(std::move(action));
    if (recent_.size() > 20) recent_.pop_front();
}

void Monkey::Fail(const std::string& problem) const {
    std::vector<std::string> reachable;
    for (const ui::ListedControl& control : ui::ListControls()) {
        if (control.reachable) reachable.push_back(control.name);
    }
    throw std::runtime_error(fmt::format("{} in {}\nafter: {}\nreachable: {}", problem, World::SceneName(),
                                         fmt::join(recent_, ", "), fmt::join(reachable, ", ")));
}

} // namespace sidestreet
