/*
 * Keeps one car's vinyls in the key-value save, with a separate key for each field of each slot. A
 * slot counts as used when its category is not empty; the other fields are not consulted. Count
 * stops at the first unused slot, so its answer covers all vinyls only while the used slots run
 * from 0 without a gap. Remove keeps that rule by erasing the slot and then closing the gap.
 */
#include "game/garage/livery/vinyl_slots.h"

#include "game/car/looks/saved_looks.h"
#include "game/services/save_bridge.h"

namespace sidestreet {

bool VinylSlots::Used(int slot) const {
    return !SaveBridge::GetStringOP(keys_.VinylCategory(slot), "").empty();
}

int VinylSlots::Count() const {
    int count = 0;
    while (count < CarKeys::kVinylSlots && Used(count)) ++count;
    return count;
}

// Read as the car reads them, so that the editor shows a damaged vinyl as the car does, and stores it mended.
SavedVinyl VinylSlots::Load(int slot) const {
    return {.index = SaveBridge::GetIntOP(keys_.VinylIndex(slot), 0),
            .category = SaveBridge::GetStringOP(keys_.VinylCategory(slot), ""),
            .position = SoundLook(SaveBridge::GetVector2OP(keys_.VinylPos(slot))),
            .scale = SoundLook(SaveBridge::GetFloatOP(keys_.VinylScale(slot), 0)),
            .rotation = SoundLook(SaveBridge::GetFloatOP(keys_.VinylRot(slot), 0)),
            .color = SoundLook(SaveBridge::GetVector3OP(keys_.VinylColor(slot), {})),
            .mirrored = SaveBridge::GetIntOP(keys_.VinylMirrored(slot), 0)};
}

void VinylSlots::Store(int slot, const SavedVinyl& vinyl) {
    SaveBridge::SetIntOP(keys_.VinylIndex(slot), vinyl.index);
    SaveBridge::SetStringOP(keys_.VinylCategory(slot), vinyl.category);
    SaveBridge::SetVector2OP(keys_.VinylPos(slot), vinyl.position);
    SaveBridge::SetFloatOP(keys_.VinylScale(slot), vinyl.scale);
    SaveBridge::SetFloatOP(keys_.VinylRot(slot), vinyl.rotation);
    SaveBridge::SetVector3OP(keys_.VinylColor(slot), vinyl.color);
    SaveBridge::SetIntOP(keys_.VinylMirrored(slot), vinyl.mirrored);
}

// The category key goes with the rest, as it is the one that Used looks at.
void VinylSlots::Erase(int slot) {
    for (const std::string& key :
         {keys_.VinylIndex(slot), keys_.VinylCategory(slot), keys_.VinylPos(slot), keys_.VinylScale(slot),
          keys_.VinylRot(slot), keys_.VinylColor(slot), keys_.VinylMirrored(slot)}) {
        SaveBridge::DeleteKeyOP(key);
    }
}

void VinylSlots::Remove(int slot) {
    Erase(slot);
    CloseGaps();
}

void VinylSlots::CloseGaps() {
    // With slots 0, 1, 3 and 4 used, this starts at 2: slot 3 moves to 2, then 4 to 3. When every
    // slot is used, the loop has nothing to visit.
    int free = Count();
    for (int slot = free + 1; slot < CarKeys::kVinylSlots; ++slot) {
        if (!Used(slot)) continue;
        // The target is always below the slot being read, so no vinyl that is still to be moved
        // gets overwritten.
        Store(free++, Load(slot));
        Erase(slot);
    }
}

} // namespace sidestreet
