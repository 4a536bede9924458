/*
 * Stores the owned cars as one saved string per slot, the model's name, and the selected slot as a
 * number. Nothing is cached: each query reads the save again, and most of them scan the slots from
 * 0 through FirstHolding.
 */
#include "game/garage/market/garage_slots.h"

#include <optional>

#include "game/common/car_keys.h"
#include "game/common/save_keys.h"
#include "game/services/save_bridge.h"

namespace sidestreet::garage_slots {
namespace {

std::optional<int> FirstHolding(std::string_view model) {
    for (int slot = 0; slot < kCount; ++slot) {
        if (ModelIn(slot) == model) return slot;
    }
    return std::nullopt;
}

} // namespace

std::string ModelIn(int slot) {
    return SaveBridge::GetStringOP(CarKeys::SlotName(slot), "");
}

int CountUsed() {
    int used = 0;
    for (int slot = 0; slot < kCount; ++slot) used += !ModelIn(slot).empty();
    return used;
}

// Searches down from the top, so gaps are included: with slots 0, 1 and 4 used it returns 5, while
// CountUsed returns 3.
int End() {
    int end = kCount;
    while (end > 0 && ModelIn(end - 1).empty()) --end;
    return end;
}

bool Full() {
    return !FirstHolding("");
}

bool HasCar(std::string_view model) {
    return FirstHolding(model).has_value();
}

int GetCarIndex(std::string_view model) {
    // Slot 0 is also a real answer, so ask HasCar first to tell the two apart.
    return FirstHolding(model).value_or(0);
}

void Add(std::string_view model, bool select) {
    // Does not check whether the model is already owned; a second copy would take another slot.
    const std::optional<int> slot = FirstHolding("");
    if (!slot) return;
    SaveBridge::SetStringOP(CarKeys::SlotName(*slot), model);
    if (select) Select(*slot);
}

int Selected() {
    return SaveBridge::GetIntOP(keys::kCar, 0);
}

void Select(int slot) {
    SaveBridge::SetIntOP(keys::kCar, slot);
}

bool FirstCarBought() {
    return SaveBridge::GetIntOP(keys::kNewCar, 0) != 0;
}

void MarkFirstCarBought() {
    SaveBridge::SetIntOP(keys::kNewCar, 1);
}

} // namespace sidestreet::garage_slots
