#pragma once

#include "content/city/scenery/scenery.h"

namespace sidestreet::content::city {

struct Props {
    Prop street_lamp;   // its arm reaches forward
    Prop lantern;       // cast iron, for the old quarter and the promenade
    Prop traffic_light; // faces the traffic, and reaches over the road on its right
    Prop floodlight;
    Prop bench;
    Prop hydrant_and_bin;
    Prop bus_shelter;
    Prop parasol;
    Prop sailing_boat;
    Prop oil_drums;
    Prop pallets; // crates on pallets, two high
    Prop forklift;
    Prop bollard; // for mooring lines
    std::vector<Prop> green_trees;
    std::vector<Prop> autumn_trees;
    std::vector<Prop> palms;
};

const Props& GetProps();

constexpr Color kSteel = Color::Hex(0x4A505C);
constexpr Color kConcrete = Color::Hex(0xBDB6AC);
constexpr Color kCream = Color::Hex(0xF2EADA);
constexpr Color kCopper = Color::Hex(0x5FA894); // weathered green
constexpr Color kLampGlow = Glowing(0xFFEDB8);

} // namespace sidestreet::content::city
