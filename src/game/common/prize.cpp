/*
 * Builds the prizes that boxes and other rewards hand out, and draws one from a box. Each builder
 * pairs the label a player reads with the saved key and value that a grant needs, so the keys must
 * keep the spelling that CarKeys produces.
 */
#include "game/common/prize.h"

#include <array>

#include <fmt/core.h>

#include "engine/core/random.h"

namespace sidestreet::LootboxMechanic::Data {

std::string_view ToString(BoxType type) {
    // In the order of BoxType; at() throws for a value outside it.
    static constexpr std::array kNames{"Small", "Medium", "Big"};
    return kNames.at(static_cast<std::size_t>(type));
}

// Variants count from 0 but labels from 1: variant 2 reads as 3, while val stays 2.
Prize BodyPrize(const std::string& car_name, const std::string& group, int variant, Sprite icon) {
    return {.type = PrizeType::Body,
            .prizeSprite = std::move(icon),
            .prizeName = fmt::format("{} {}", group, variant + 1),
            .key = car_name + group,
            .val = variant};
}

Prize WheelsPrize(const std::string& car_name, int rim, Sprite icon) {
    return {.type = PrizeType::Wheels,
            .prizeSprite = std::move(icon),
            .prizeName = fmt::format("Wheels {}", rim + 1),
            .key = car_name + "FrontWheel",
            .key2 = car_name + "RearWheel",
            .val = rim};
}

// Unlike variants and rims, the stage is shown as it is stored.
Prize EnginePrize(const std::string& car_name, const std::string& row, int stage, Sprite icon, Vec2 icon_position,
                  Vec2 icon_size) {
    return {.type = PrizeType::Engine,
            .prizeSprite = std::move(icon),
            .prizeName = fmt::format("{} STAGE {}", row, stage),
            .prizeEnginePart = row,
            .key = car_name + row + "Stage",
            .val = stage,
            .iconPostion = icon_position,
            .iconSizeDelta = icon_size};
}

Prize CarPrize(const std::string& model, Sprite icon) {
    return {.type = PrizeType::Car, .prizeSprite = std::move(icon), .prizeName = model, .key = model};
}

// The reference points into prizes, so copy the prize before removing it from the box.
const Prize& Box::GetRandomPrize() const {
    return prizes.at(Random::Range(0, static_cast<int>(prizes.size())));
}

} // namespace sidestreet::LootboxMechanic::Data
