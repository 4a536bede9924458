#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace sidestreet::LootboxMechanic::Data {

enum class PrizeType : std::int32_t { Body, Wheels, Engine, Car };
enum class BoxType : std::int32_t { Small, Medium, Big };

/// "Small", "Medium" or "Big".
std::string_view ToString(BoxType type);

/// One thing that a box, a day of the calendar or a level can give.
struct Prize {
    PrizeType type = PrizeType::Body;
    Sprite prizeSprite;
    std::string prizeName;
    std::string prizeEnginePart; // Engine: the performance row's name
    std::string key;             // the saved key that it sets; Car: the model
    std::string key2;            // Wheels: the rear axle's key
    int val = 0;                 // the variant, rim or stage
    Vec2 iconPostion{0};         // Engine: the icon's place in a view
    Vec2 iconSizeDelta{0};       // Engine: the icon's size in a view

    /// A prize without an icon is no prize: views hide it and the grant ignores it.
    explicit operator bool() const { return static_cast<bool>(prizeSprite); }
};

// `car_name` is "CAR_" + slot. Left empty, the prize goes to whichever car is selected when it is granted.
Prize BodyPrize(const std::string& car_name, const std::string& group, int variant, Sprite icon);
Prize WheelsPrize(const std::string& car_name, int rim, Sprite icon);
Prize EnginePrize(const std::string& car_name, const std::string& row, int stage, Sprite icon, Vec2 icon_position,
                  Vec2 icon_size);
Prize CarPrize(const std::string& model, Sprite icon);

/// A mystery box. Opening it takes each won prize out of `prizes`.
struct Box {
    BoxType boxType = BoxType::Small;
    std::vector<Prize> prizes;
    int numberOfAttempts = 0;

    /// Leaves the prize in the box. Throws when there is none.
    const Prize& GetRandomPrize() const;
};

} // namespace sidestreet::LootboxMechanic::Data

namespace sidestreet {

using LootboxMechanic::Data::BoxType;
using LootboxMechanic::Data::Prize;
using LootboxMechanic::Data::PrizeType;

struct IconsToMisteryBox {
    std::vector<Sprite> customizationPartsSprites; // by the part group's place in the car's list
    std::vector<Sprite> wheelSprites;              // by rim
};

} // namespace sidestreet
