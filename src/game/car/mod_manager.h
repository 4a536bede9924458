#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/material.h"
#include "engine/scene/component.h"
#include "game/car/fwd.h"

namespace sidestreet {

/// The mod cars that come with the scene, listed after the catalogue.
class Mod_Manager final : public Component {
public:
    static constexpr std::string_view kTemplate = "Mods/MOD_CAR";

    struct Car_Info {
        bool mod_active = false;
        std::string name;
        float scale = 1;
        // Metres by which each axle's wheels move outward, forward and up; each counts within -1 to 1.
        float frontbase = 0, rearbase = 0;
        float frontZ = 0, rearZ = 0;
        float frontY = 0, rearY = 0;
        std::vector<std::string> parts; // the body's children that are part groups
    };

    /// Gives `car` the body, wheelbase and part groups of its `mod_index`. False when there is no such mod.
    bool Fit(Car& car) const;

    std::vector<Car_Info> car_info;
    std::vector<std::string> car_list; // names
    std::vector<Handle<Node>> mods;    // the first child of each is the body

    // The loader's own.
    std::vector<std::string> mod_list;
    Handle<Node> model_transform;
    std::vector<Material> default_materials;
    std::string mod_path;
    std::string current_mod_loading;
};

} // namespace sidestreet
