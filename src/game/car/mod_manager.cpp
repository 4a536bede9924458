/*
 * Turns a car into one of the scene's mods: copies the mod's body under the car, shifts the wheels
 * and finds the part groups. The body comes first, since the groups are searched for among its
 * children.
 */
#include "game/car/mod_manager.h"

#include "game/car/car.h"
#include "game/car/wheel.h"
#include "game/common/part_info.h"

namespace sidestreet {
namespace {

Node& CopyBody(const Node& mod, Node& car) {
    Node& body = mod.child(0).Copy(&car);
    body.SetName("Model");
    body.SetLocalPosition({});
    // The scale is read from the mod's root, which is not itself copied.
    body.SetLocalScale(mod.local_scale());
    body.SetActive(true);
    return body;
}

void MoveWheels(const Mod_Manager::Car_Info& info, const CarRig& rig) {
    const Vec3 front = glm::clamp(Vec3{info.frontbase, info.frontY, info.frontZ}, -1.0f, 1.0f);
    const Vec3 rear = glm::clamp(Vec3{info.rearbase, info.rearY, info.rearZ}, -1.0f, 1.0f);
    for (const CarRig::Corner& corner : rig.Corners()) {
        // This adds to the present position, so it must run once for each car. A frontbase of 3
        // counts as 1.
        corner.wheel.default_pos += (corner.front ? front : rear) * Vec3{-corner.wheel.direction, 1, 1};
    }
}

void FindPartGroups(const std::vector<std::string>& names, Car& car) {
    std::vector<Handle<Node>>& groups = car.looks.customize_parts;
    groups.assign(names.size(), nullptr);
    for (size_t i = 0; i < names.size(); ++i) {
        for (Node* child : car.rig.Model->Children()) {
            if (child->name() != names[i]) continue;
            groups[i] = child;
            // A price of 50,000 shared by four names gives 2,500 each.
            child->Add<Part_Info>().price = car.listing.price / 5 / static_cast<int>(names.size());
        }
    }
}

} // namespace

bool Mod_Manager::Fit(Car& car) const {
    if (car.mod_index < 0 || car.mod_index >= std::ssize(mods)) return false;
    const Car_Info& info = car_info.at(car.mod_index);
    car.rig.Model = CopyBody(*mods[car.mod_index], car.node());
    MoveWheels(info, car.rig);
    FindPartGroups(info.parts, car);
    return true;
}

} // namespace sidestreet
