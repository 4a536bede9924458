/*
 * Builds the lists of prizes that boxes and the daily calendar can give, and writes a won prize
 * into the save. The lists name the receiving car in each part, stage or rim prize, and Grant
 * reads that name back from the key. Win_Prize and GrantOwedBoxPrizes both end in Grant, the
 * second after checking what came from the save. When a car is on show, Grant also has it take up
 * the new state.
 */
#include "game/garage/economy/prize_desk.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"
#include "game/car/car.h"
#include "game/car/wheel.h"
#include "game/common/car_keys.h"
#include "game/economy/daily_reward/daily_reward_controller.h"
#include "game/economy/lootbox/owed_box.h"
#include "game/economy/performance_stages.h"
#include "game/garage/market/garage_slots.h"
#include "game/garage/menu.h"
#include "game/services/save_bridge.h"

namespace sidestreet {
namespace {

using namespace LootboxMechanic::Data;

/// The "CAR_" + slot that a key or a car's name begins with; empty when it names no slot.
std::string SlotNameIn(std::string_view key) {
    constexpr std::string_view kPrefix = "CAR_";
    if (!key.starts_with(kPrefix)) return {};
    // Cuts after the digits: "CAR_12Hood" gives "CAR_12". "CAR_Hood" leaves the bare prefix, which
    // counts as no slot.
    const std::string_view name = key.substr(0, key.find_first_not_of("0123456789", kPrefix.size()));
    return name == kPrefix ? std::string() : std::string(name);
}

std::string OrSelectedCar(const std::string& slot_name) {
    return slot_name.empty() ? CarKeys::SlotName(garage_slots::Selected()) : slot_name;
}

} // namespace

std::vector<Prize> PrizeDesk::GetPrizes(BoxType boxType) const {
    std::vector<Prize> prizes;
    // Big boxes swap body parts for whole cars and higher stages; rims are in every box. Without a
    // car on show, body parts and rims are left out.
    if (boxType != BoxType::Big) ListBodyParts(prizes);
    if (boxType == BoxType::Medium) ListStages(prizes, {2});
    if (boxType == BoxType::Big) ListStages(prizes, {3, 4});
    ListRims(prizes);
    if (boxType == BoxType::Big) ListCars(prizes);
    return prizes;
}

void PrizeDesk::LoadPrizes() {
    prize_list.clear();
    ListBodyParts(prize_list);
    ListStages(prize_list, {1, 2, 3, 4});
    ListRims(prize_list);

    const Handle<DailyReward::DailyRewardController> calendar = World::Find<DailyReward::DailyRewardController>();
    std::vector<DailyReward::DayReward>& days = calendar->rewards;
    // Stops one day short, because the last day gets the last car of the menu and not a random
    // prize. The cells are initialized after all days have their prizes.
    for (std::size_t day = 0; day + 1 < days.size(); ++day) days[day].specialPrize = Random::Pick(prize_list);
    days.back().specialPrize = CarPrize(menu_.cars.back(), menu_.cars_icons.back());
    calendar->InitializeCells();
}

void PrizeDesk::Win_Prize(const Prize& prize) {
    if (prize) Grant(prize);
}

// Remembered prizes have lost their icons, but were real ones, unless the save was damaged.
void PrizeDesk::GrantOwedBoxPrizes() {
    // GrantStage looks the same row up again without a check of its own, so a row that is gone or
    // has no Performance_Part_Info must be turned away here. A car has to be one that the menu
    // knows.
    const auto is_real = [&](const Prize& prize) {
        switch (prize.type) {
            case PrizeType::Engine:
                if (const Node* row = menu_.performance.parts_slot_list->Find(prize.prizeEnginePart)) {
                    return prize.val >= 1 && prize.val <= kMaxStage && row->Get<Performance_Part_Info>();
                }
                return false;
            case PrizeType::Car:
                return std::ranges::find(menu_.cars, prize.key) != menu_.cars.end();
            default:
                return prize.val >= 0;
        }
    };
    for (const Prize& prize : LootboxMechanic::OwedBox::Take()) {
        if (is_real(prize)) {
            Grant(prize);
        } else {
            Log::Warning("A box owed a prize that cannot be: {}", prize.prizeName);
        }
    }
}

void PrizeDesk::Grant(const Prize& prize) {
    // A car prize's key is the name of the new car, not of a receiving slot, so it must not reach
    // the slot parsing below.
    if (prize.type == PrizeType::Car) return menu_.market.AddNewCar(prize.key);

    const std::string named = SlotNameIn(prize.key);
    const CarKeys car(OrSelectedCar(named));
    if (prize.type == PrizeType::Body) {
        // What follows the slot name is the part group: "CAR_3Hood" splits into "CAR_3" and
        // "Hood". A key without a slot is the group as a whole, and the prize goes to the selected
        // car.
        const std::string group = prize.key.substr(named.size());
        SaveBridge::SetIntOP(car.Part(group), prize.val);
        // Fitting and owning are separate keys: the first is replaced by the next part fitted, the
        // second is kept per variant.
        SaveBridge::SetIntOP(car.PartOwned(group, prize.val), 1);
        if (menu_.car) menu_.car->SetAllParts();
    } else if (prize.type == PrizeType::Wheels) {
        // One rim goes on both axles, but is owned through a single key.
        for (const auto axle : {CarKeys::kFront, CarKeys::kRear}) SaveBridge::SetIntOP(car.Wheel(axle), prize.val);
        SaveBridge::SetIntOP(car.WheelOwned(prize.val), 1);
        if (menu_.car) menu_.car->SetMyWheels();
    } else {
        GrantStage(car, prize);
    }

    // A box can be opened over a preview, which the prize has just replaced and may have made free.
    if (menu_.modes.customization_part_mode) menu_.parts.ResetSlot();
    if (menu_.modes.paint_mode) menu_.paint.ResetColor();
}

void PrizeDesk::GrantStage(const CarKeys& car, const Prize& prize) {
    const std::string& row = prize.prizeEnginePart;
    // A prize never lowers a stage: with stage 3 saved, a stage 2 prize does nothing. From stage
    // 1, a stage 4 prize jumps straight there, and SetStage adds three stages' worth to the sums.
    if (prize.val <= SavedStage(car, row)) return;
    SetStage(car, row, menu_.performance.parts_slot_list->At(row).Require<Performance_Part_Info>(), prize.val);
    // The stage is saved by now; the rest only brings the car on show and an open performance
    // screen up to date.
    if (!menu_.car) return;
    menu_.car->SetPower();
    menu_.car->SetSpecs();
    if (menu_.modes.performance_mode) menu_.performance.Refresh();
}

std::string PrizeDesk::Recipient() const {
    // Uses the slot in the name of the car on show, which need not be the selected one.
    return OrSelectedCar(menu_.car ? SlotNameIn(menu_.car->node().name()) : "");
}

void PrizeDesk::ListBodyParts(std::vector<Prize>& prizes) const {
    if (!menu_.car) return;
    const std::string car_name = Recipient();
    const std::vector<Handle<Node>>& groups = menu_.car->looks.customize_parts;
    for (std::size_t group = 0; group < groups.size(); ++group) {
        // An empty group is skipped but keeps its index, since icons are matched to groups by
        // position.
        if (!groups[group]) continue;
        const Sprite& icon = iconsToMisteryBox.customizationPartsSprites.at(group);
        // A variant's number is its place among the group's children, and Grant saves that number.
        // Reordering the children would change what saved values mean.
        for (int variant = 0; variant < groups[group]->child_count(); ++variant) {
            prizes.push_back(BodyPrize(car_name, groups[group]->name(), variant, icon));
        }
    }
}

void PrizeDesk::ListStages(std::vector<Prize>& prizes, std::initializer_list<int> stages) const {
    // Stages need no car on show, unlike body parts and rims. Those already reached are listed
    // too, and give nothing when won.
    const std::string car_name = Recipient();
    for (const Node* row : menu_.performance.parts_slot_list->Children()) {
        // Straight from the row's picture: its `Performance_Part_Info` takes it only when the screen first opens.
        const Node& icon = row->At("icon").child(0);
        for (const int stage : stages) {
            prizes.push_back(EnginePrize(car_name, row->name(), stage, icon.Require<ui::Image>().sprite,
                                         ui::AnchoredPosition(icon), ui::SizeDelta(icon)));
        }
    }
}

void PrizeDesk::ListRims(std::vector<Prize>& prizes) const {
    if (!menu_.car) return;
    const std::string car_name = Recipient();
    // The wheel at "FL" speaks for all: its rim count sets how many prizes there are, and
    // wheelSprites needs an icon for each.
    const int rims = menu_.car->node().At("FL").Require<Wheel>().RimCount();
    for (int rim = 0; rim < rims; ++rim) {
        prizes.push_back(WheelsPrize(car_name, rim, iconsToMisteryBox.wheelSprites.at(rim)));
    }
}

void PrizeDesk::ListCars(std::vector<Prize>& prizes) const {
    for (std::size_t i = 0; i < menu_.cars.size(); ++i) {
        // Names and icons are paired by index, so cars_icons needs an entry for every car.
        prizes.push_back(CarPrize(menu_.cars[i], menu_.cars_icons[i]));
    }
}

} // namespace sidestreet
