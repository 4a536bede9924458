/*
 * Passes the stored name, empty when none is saved, through the name field's own fitting.
 */
#include "game/common/player_name.h"

#include "engine/ui/text_field.h"
#include "game/common/save_keys.h"
#include "game/services/save_bridge.h"

namespace sidestreet {

std::string SavedPlayerName() {
    return ui::FitToField(SaveBridge::GetStringOP(keys::kPlayerName, ""), kPlayerNameLength);
}

} // namespace sidestreet
