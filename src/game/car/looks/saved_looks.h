#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/handle.h"
#include "game/car/fwd.h"
#include "game/car/looks/car_data.h"

namespace sidestreet {

/// A number of the saved looks as the car shows it, and so as it sends it to others: not a number reads as 0, as a
/// missing key does, and none is larger than a looks record carries.
float SoundLook(float saved);
Vec2 SoundLook(Vec2 saved);
Vec3 SoundLook(Vec3 saved);

/// Puts the saved colours, body parts and wheels on the car, and notes them in `carData`.
class SavedLooks {
public:
    /// The colour shift of a plain paint.
    static constexpr Color kPlainTint = Color::Grey(0.5f);

    explicit SavedLooks(Car& car) : car_(car) {}

    /// Once for each key prefix.
    void WriteStockValues() const;

    void SetSavedColors();
    void SetSavedNeonColor();
    void SetAllParts();
    void SetPart(std::string_view name, int index);
    void SetMyWheels();
    void SetWheelData();

    void SetAxleRims(bool front, int index);
    void SetAxleColor(bool front, Vec3 rgb);
    void LoadWheelsAdjust();

    std::vector<Handle<Node>> customize_parts; // groups, each with a `Part_Info`; an entry may be empty
    int Factory_Rim = 0;
    float Factory_Radius = 0;
    float Factory_Camber = 0;
    float Factory_Spacer = 0;
    Color Factory_Color; // of the rims

    /// Only on a car that this client owns, after its set-up.
    std::optional<CarRecords::car_data> carData;

private:
    void FitAround(const Node& group, int index);

    Car& car_;
};

} // namespace sidestreet
