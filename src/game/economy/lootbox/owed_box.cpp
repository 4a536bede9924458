/*
 * Keeps a JSON record in the save of what an unfinished box opening has yet to pay out, and later
 * turns it back into prizes. Remember replaces the whole record, Forget deletes it, and Take reads
 * it once, deleting it on the way. Write and Read must agree on the field names and on the number
 * behind each prize type.
 */
#include "game/economy/lootbox/owed_box.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "game/services/save_bridge.h"

namespace sidestreet::LootboxMechanic {
namespace {

using Json = nlohmann::json;

Json Write(const Prize& prize) {
    return {{"type", static_cast<int>(prize.type)},
            {"name", prize.prizeName},
            {"part", prize.prizeEnginePart},
            {"key", prize.key},
            {"key2", prize.key2},
            {"val", prize.val}};
}

// A missing or mistyped field throws, which ends the reading in Take; a type outside Body to Car
// gives nullopt, and just that prize is skipped.
std::optional<Prize> Read(const Json& saved) {
    const int type = saved.at("type").get<int>();
    if (type < static_cast<int>(PrizeType::Body) || type > static_cast<int>(PrizeType::Car)) return std::nullopt;
    return Prize{.type = static_cast<PrizeType>(type),
                 .prizeName = saved.at("name").get<std::string>(),
                 .prizeEnginePart = saved.at("part").get<std::string>(),
                 .key = saved.at("key").get<std::string>(),
                 .key2 = saved.at("key2").get<std::string>(),
                 .val = saved.at("val").get<int>()};
}

} // namespace

void OwedBox::Remember(const Data::Box& box, int attemptsLeft, const std::optional<Prize>& shown) {
    Json prizes = Json::array();
    for (const Prize& prize : box.prizes) prizes.push_back(Write(prize));
    // A null "shown" stands for no prize on show, whether the optional is unset or holds an empty
    // prize.
    const Json owed{{"shown", shown && *shown ? Write(*shown) : Json()},
                    {"attempts", std::max(attemptsLeft, 0)},
                    {"prizes", std::move(prizes)}};
    SaveBridge::SetStringOP(OWED_BOX_PPK, owed.dump());
}

void OwedBox::Forget() {
    SaveBridge::DeleteKeyOP(OWED_BOX_PPK);
}

std::vector<Prize> OwedBox::Take() {
    if (!SaveBridge::HasKeyOP(OWED_BOX_PPK)) return {};
    const std::string text = SaveBridge::GetStringOP(OWED_BOX_PPK, "");
    // Deleting before parsing means that a damaged record is not met again at the next call.
    Forget();

    std::vector<Prize> owed;
    try {
        const Json saved = Json::parse(text);
        if (const Json& shown = saved.at("shown"); !shown.is_null()) {
            if (std::optional<Prize> prize = Read(shown)) owed.push_back(std::move(*prize));
        }
        Data::Box box;
        for (const Json& prize : saved.at("prizes")) {
            if (std::optional<Prize> read = Read(prize)) box.prizes.push_back(std::move(*read));
        }
        // Draws without putting back: 3 attempts on 5 prizes give 3 entries, 5 attempts on 2
        // prizes give 2.
        for (int attempt = saved.at("attempts").get<int>(); attempt > 0 && !box.prizes.empty(); --attempt) {
            const Prize& drawn = box.GetRandomPrize();
            owed.push_back(drawn);
            // The index comes from the address, so GetRandomPrize must return a reference into
            // box.prizes. The copy above has to come first, as erasing shifts the elements under
            // that reference.
            box.prizes.erase(box.prizes.begin() + (&drawn - box.prizes.data()));
        }
    } catch (const Json::exception& error) {
        // What was collected before the failure is still returned, so the shown prize survives an
        // unreadable list.
        Log::Warning("The prizes owed by a box cannot be read: {}", error.what());
    }
    return owed;
}

} // namespace sidestreet::LootboxMechanic
