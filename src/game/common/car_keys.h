#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace sidestreet {

/// The saved keys of one car: the name of its object followed directly by a suffix.
class CarKeys {
public:
    static constexpr int kVinylSlots = 100;
    static constexpr std::string_view kFront = "Front";
    static constexpr std::string_view kRear = "Rear";

    /// The object name of the car in a garage slot, which is also the key that holds the slot's model.
    static std::string SlotName(int slot) { return "CAR_" + std::to_string(slot); }
    /// The object name of a model shown in the market.
    static std::string PreviewName(std::string_view model) { return "CAR_TEMP_" + std::string(model); }

    explicit CarKeys(std::string car_name) : prefix_(std::move(car_name)) {}

    /// int: 1 once the stock values have been written.
    std::string NewCar() const { return Key("NewCar"); }

    // Per axle, kFront or kRear. The rim is an int, its colours are vectors, the fitment is floats within ±0.5.
    std::string Wheel(std::string_view axle) const { return Key(axle, "Wheel"); }
    std::string WheelColor(std::string_view axle) const { return Key(axle, "WheelColor"); }
    std::string WheelColorChameleon(std::string_view axle) const { return Key(axle, "WheelColorChameleon"); }
    std::string Radius(std::string_view axle) const { return Key(axle, "Radius"); }
    std::string Camber(std::string_view axle) const { return Key(axle, "Camber"); }
    std::string Spacer(std::string_view axle) const { return Key(axle, "Spacer"); }
    std::string Height(std::string_view axle) const { return Key(axle, "Height"); }
    /// int: 1 when the rim is bought.
    std::string WheelOwned(int rim) const { return PartOwned("Wheel", rim); }

    // Paint: vectors, but for the palette index.
    std::string BodyColor() const { return Key("BodyColor"); }
    std::string BodyColorChameleon() const { return Key("BodyColorChameleon"); }
    std::string NeonColor() const { return Key("NeonColor"); }
    std::string BodyLastColor() const { return Key("BodyLastColor"); }

    // Performance: ints.
    std::string PowerIncrease() const { return Key("PowerIncrease"); }
    std::string NOS_Power() const { return Key("NOS_Power"); }
    std::string BrakePower() const { return Key("BrakePower"); }
    std::string GripIncrease() const { return Key("GripIncrease"); }
    std::string WeightReduce() const { return Key("WeightReduce"); }
    std::string Stage(std::string_view row) const { return Key(row, "Stage"); }

    // Body parts: ints.
    std::string Part(std::string_view group) const { return Key(group); }
    std::string PartOwned(std::string_view group, int variant) const {
        return Key(group, std::to_string(variant)) + "Owned";
    }

    // Vinyl slots, used from 0 without gaps. A slot is free while its category is empty.
    std::string VinylCategory(int slot) const { return Key("VinylCategory", std::to_string(slot)); } // string
    std::string VinylIndex(int slot) const { return Key("VinylIndex", std::to_string(slot)); }       // int
    std::string VinylPos(int slot) const { return Key("VinylPos", std::to_string(slot)); }           // (u, v)
    std::string VinylScale(int slot) const { return Key("VinylScale", std::to_string(slot)); }       // float
    std::string VinylRot(int slot) const { return Key("VinylRot", std::to_string(slot)); }           // degrees
    std::string VinylColor(int slot) const { return Key("VinylColor", std::to_string(slot)); }       // vector
    std::string VinylMirrored(int slot) const { return Key("VinylMirrored", std::to_string(slot)); } // int

private:
    std::string Key(std::string_view first, std::string_view second = {}) const {
        return std::string(prefix_).append(first).append(second);
    }

    std::string prefix_;
};

} // namespace sidestreet
