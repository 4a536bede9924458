#pragma once

namespace sidestreet {
class Car_List;
class Node;
class Vinyls;
class WheelAsset;
} // namespace sidestreet

namespace sidestreet::content {

struct CarModel;

/// Makes `root` a car of that model.
void BuildCar(Node& root, const CarModel& model);

/// Registers "Cars/" + each model, "WheelAsset" and "Mods/MOD_CAR" with the world.
void AddCarTemplates();

// What a scene needs to list cars, rims and vinyls. Each puts its component on `node`.
Car_List& AddCarList(Node& node);
WheelAsset& AddWheelAsset(Node& node);
Vinyls& AddVinyls(Node& node);

} // namespace sidestreet::content
