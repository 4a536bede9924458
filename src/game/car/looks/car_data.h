#pragma once

#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace sidestreet {

struct Data_Converter {
    struct ColorData {
        float r = 0, g = 0, b = 0;
    };

    static ColorData Encode(float r, float g, float b, float /*a*/) { return {r, g, b}; }
    static ColorData Encode(Vec3 rgb) { return {rgb.x, rgb.y, rgb.z}; }
    static Color Decode(ColorData color) { return {color.r, color.g, color.b, 1}; }
};

/// The looks of a car as they travel to other players. `Car` takes these names in as its own.
struct CarRecords {
    /// No number of a record is larger than this, either way.
    static constexpr float kLargestNumber = 100'000;

    struct part_index {
        std::string part_name;
        int index = 0;
    };

    struct wheels_settings {
        Data_Converter::ColorData wheels_color;
        float front_camber = 0, front_spacer = 0, front_height = 0, front_radius = 0;
        float rear_camber = 0, rear_spacer = 0, rear_height = 0, rear_radius = 0;
        int wheels_index = 0;
    };

    struct vinyl_data {
        int v_index = 0;
        int v_category = 0;
        Vec2 v_pos; // texture coordinate of the centre
        float v_scale = 0;
        float v_rot = 0; // degrees
        int v_mirrored = 0;
        Data_Converter::ColorData v_color;
    };

    struct car_data {
        Data_Converter::ColorData body_color, chameleon_color, neon_color;
        std::vector<part_index> body_parts;
        wheels_settings wheels_data;
        std::vector<vinyl_data> vinyls;
    };
};

} // namespace sidestreet
