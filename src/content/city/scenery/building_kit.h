#pragma once

#include <functional>

#include "content/city/scenery/scenery.h"
#include "content/city/textures/shop_fronts.h"
#include "content/city/textures/signs.h"

// The parts that buildings are made of. A building's frame stands in the middle of its frontage and looks into the
// block, so the street is at negative z and x runs to the right of someone who stands there.
namespace sidestreet::content::city {

struct Lot {
    float width = 0;     // m
    bool corner = false; // it cuts across a street corner
};

using LotBuilder = std::function<void(SceneryBuilder&, const Lot&)>;

/// Divides a building line into lots of about `width`, and builds on each in its own frame.
void LineWithLots(SceneryBuilder& scenery, std::span<const Vec2> line, float width, const LotBuilder& build);

/// An upright block of storeys.
struct Mass {
    Vec2 middle{};
    Vec2 size{};
    float base = 0; // m above the street
    int storeys = 1;
    Facade facade{};
    Color tint = kWhite;

    float Top() const { return base + static_cast<float>(storeys) * GridOf(facade).storey; }
    float Front() const { return middle.y - size.y / 2; }
    /// A smaller mass that stands on this one.
    Mass SetBack(float inset, int more_storeys) const {
        return {middle, size - 2 * inset, Top(), more_storeys, facade, tint};
    }
};

/// The storeys above a lot's ground floor.
Mass UpperFloors(const Lot& lot, float depth, int storeys, Facade facade, Color tint);

void AddMass(SceneryBuilder& scenery, const Mass& mass, Range range = Range::Far);
/// Storeys round any convex outline.
void AddStoreys(SceneryBuilder& scenery, const Polygon& outline, const Mass& mass, Range range);
/// A band that stands out round the top of a mass.
void AddCornice(SceneryBuilder& scenery, const Mass& mass, Color color, float height, Range range = Range::Middle);
/// A ridge along the street, or with `gable_to_street` across it.
void AddPitchedRoof(SceneryBuilder& scenery, const Mass& mass, float rise, Color tiles, Color gables,
                    bool gable_to_street);

void AddGroundFloor(SceneryBuilder& scenery, const Lot& lot, Premises premises, float awning_chance = 0);
/// A lit sign that sticks out from the wall, to be read along the street.
void AddHangingSign(SceneryBuilder& scenery, const Lot& lot);
/// On legs, by the middle of their feet.
void AddBillboard(SceneryBuilder& scenery, Vec3 base, float width);
void AddBanner(SceneryBuilder& scenery, Banner banner, Vec3 base, float width, Range range = Range::Far);

} // namespace sidestreet::content::city
