/*
 * Carries a car's looks from the save to the car and into `carData`, the record sent to other
 * players. Colours and wheel measurements pass through SoundLook on the way, so that the record
 * holds sane numbers. WriteStockValues should run before the setters, or a new car has no stock
 * values to read. `carData` must hold a value before a setter that notes something in it runs,
 * since value() throws when it is empty.
 */
#include "game/car/looks/saved_looks.h"

#include <algorithm>
#include <cmath>

#include "game/car/car.h"
#include "game/car/wheel.h"
#include "game/common/part_info.h"
#include "game/services/save_bridge.h"

namespace sidestreet {
namespace {

Vec3 SavedRgb(const std::string& key) {
    return SoundLook(SaveBridge::GetVector3OP(key, {}));
}

/// The first rim in place of one that does not exist: a negative index would take the wheels off the car.
int SavedRim(const Car& car, std::string_view axle) {
    const int rim = SaveBridge::GetIntOP(car.keys().Wheel(axle), 0);
    // The first corner's rim count serves for both axles: with 10 rims, a saved 10 becomes 0.
    return rim >= 0 && rim < car.rig.Corners().front().wheel.RimCount() ? rim : 0;
}

} // namespace

float SoundLook(float saved) {
    // Not a number is tested for first because clamp would hand it back unchanged, as comparisons
    // with it are false. Infinity becomes 100,000.
    return std::isnan(saved) ? 0 : std::clamp(saved, -CarRecords::kLargestNumber, CarRecords::kLargestNumber);
}

Vec2 SoundLook(Vec2 saved) {
    return {SoundLook(saved.x), SoundLook(saved.y)};
}

Vec3 SoundLook(Vec3 saved) {
    return {SoundLook(saved.x), SoundLook(saved.y), SoundLook(saved.z)};
}

void SavedLooks::WriteStockValues() const {
    const CarKeys keys = car_.keys();
    // The mark is read here and written last, so an interrupted run is repeated in full next time.
    // No height is stored; SetWheelData reads 0 until one is saved.
    if (SaveBridge::GetIntOP(keys.NewCar(), 0) == 1) return;

    for (std::string_view axle : {CarKeys::kFront, CarKeys::kRear}) {
        SaveBridge::SetIntOP(keys.Wheel(axle), Factory_Rim);
        SaveBridge::SetVector3OP(keys.WheelColor(axle), Factory_Color.rgb());
        SaveBridge::SetFloatOP(keys.Radius(axle), Factory_Radius);
        SaveBridge::SetFloatOP(keys.Camber(axle), Factory_Camber);
        SaveBridge::SetFloatOP(keys.Spacer(axle), Factory_Spacer);
    }
    SaveBridge::SetIntOP(keys.WheelOwned(Factory_Rim), 1);
    SaveBridge::SetVector3OP(keys.BodyColor(), kWhite.rgb());
    SaveBridge::SetVector3OP(keys.BodyColorChameleon(), kPlainTint.rgb());
    SaveBridge::SetVector3OP(keys.NeonColor(), {0, 0.4f, 1});
    SaveBridge::SetIntOP(keys.NewCar(), 1);
}

void SavedLooks::SetSavedColors() {
    const Vec3 body = SavedRgb(car_.keys().BodyColor());
    const Vec3 chameleon = SavedRgb(car_.keys().BodyColorChameleon());
    car_.SetBodyColor(Color::FromRgb(body), Color::FromRgb(chameleon));
    carData.value().body_color = Data_Converter::Encode(body);
    carData.value().chameleon_color = Data_Converter::Encode(chameleon);
}

void SavedLooks::SetSavedNeonColor() {
    const Vec3 neon = SavedRgb(car_.keys().NeonColor());
    car_.SetBodyNeon(Color::FromRgb(neon));
    carData.value().neon_color = Data_Converter::Encode(neon);
}

// Entry i of the record belongs to group i. An empty group leaves a nameless entry, which the
// receiving side lets through.
void SavedLooks::SetAllParts() {
    std::vector<Car::part_index> chosen(customize_parts.size());
    for (size_t i = 0; i < chosen.size(); ++i) {
        if (!customize_parts[i]) continue;
        const std::string& name = customize_parts[i]->name();
        const int index = SaveBridge::GetIntOP(car_.keys().Part(name), 0);
        // With three variants, a saved 3 hides them all and is noted as -1. A part with no saved
        // choice gets variant 0.
        SetPart(name, index);
        // A variant that the group does not have shows none, and is sent as none.
        chosen[i] = {.part_name = name, .index = index >= 0 && index < customize_parts[i]->child_count() ? index : -1};
    }
    carData.value().body_parts = std::move(chosen);
}

// Shows one variant of the named group and hides its siblings. An index outside the group hides
// them all and skips FitAround, which needs a variant that exists.
void SavedLooks::SetPart(std::string_view name, int index) {
    for (const Handle<Node>& group : customize_parts) {
        if (!group || group->name() != name) continue;
        for (int variant = 0; variant < group->child_count(); ++variant)
            group->child(variant).SetActive(variant == index);
        if (index >= 0 && index < group->child_count()) FitAround(*group, index);
    }
}

// Adapts the wheels and the exhaust to the variant now shown. `index` must be a valid child, and
// part_wide needs an entry for it, since at() throws otherwise.
void SavedLooks::FitAround(const Node& group, int index) {
    if (const Part_Info& info = group.Require<Part_Info>(); info.wheel_affects) {
        for (const CarRig::Corner& corner : car_.rig.Corners()) {
            if (corner.front ? info.front_wide_body : info.rear_wide_body)
                corner.wheel.wide_body = info.part_wide.at(index);
        }
        // The adjustment is loaded again because wide_body may just have changed.
        LoadWheelsAdjust();
    }

    if (group.name() != "Rear Bumper") return;
    const Node* tailpipe = group.child(index).Find("pos");
    Node* exhaust = car_.rig.Model->Find("Exhaust");
    // When the variant has no "pos", the exhaust stays where it was last put.
    if (tailpipe && exhaust) exhaust->SetPosition(tailpipe->position());
}

void SavedLooks::SetMyWheels() {
    const CarKeys keys = car_.keys();
    for (const bool front : {true, false}) {
        const std::string_view axle = front ? CarKeys::kFront : CarKeys::kRear;
        SetAxleRims(front, SavedRim(car_, axle));
        SetAxleColor(front, SavedRgb(keys.WheelColor(axle)));
    }
    LoadWheelsAdjust();
    SetWheelData();
}

void SavedLooks::SetWheelData() {
    const CarKeys keys = car_.keys();
    // The wheels hold these within their range as they show them, and so does a copy with what it is sent.
    const auto saved = [](const std::string& key) { return SoundLook(SaveBridge::GetFloatOP(key, 0)); };
    // The record has one rim and one colour for the whole car, both taken from the front axle, so
    // a different rear rim or colour is not sent.
    carData.value().wheels_data = {.wheels_color = Data_Converter::Encode(SavedRgb(keys.WheelColor(CarKeys::kFront))),
                                   .front_camber = saved(keys.Camber(CarKeys::kFront)),
                                   .front_spacer = saved(keys.Spacer(CarKeys::kFront)),
                                   .front_height = saved(keys.Height(CarKeys::kFront)),
                                   .front_radius = saved(keys.Radius(CarKeys::kFront)),
                                   .rear_camber = saved(keys.Camber(CarKeys::kRear)),
                                   .rear_spacer = saved(keys.Spacer(CarKeys::kRear)),
                                   .rear_height = saved(keys.Height(CarKeys::kRear)),
                                   .rear_radius = saved(keys.Radius(CarKeys::kRear)),
                                   .wheels_index = SavedRim(car_, CarKeys::kFront)};
}

void SavedLooks::SetAxleRims(bool front, int index) {
    for (const CarRig::Corner& corner : car_.rig.Corners()) {
        if (corner.front == front) corner.wheel.SetRim(index);
    }
}

void SavedLooks::SetAxleColor(bool front, Vec3 rgb) {
    for (const CarRig::Corner& corner : car_.rig.Corners()) {
        if (corner.front == front) corner.wheel.LoadColor(rgb.r, rgb.g, rgb.b);
    }
}

void SavedLooks::LoadWheelsAdjust() {
    for (const CarRig::Corner& corner : car_.rig.Corners()) corner.wheel.LoadSavedAdjust();
}

} // namespace sidestreet
