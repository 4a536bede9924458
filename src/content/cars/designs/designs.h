#pragma once

#include "content/cars/bodies.h"
#include "content/cars/bodywork/design.h"
#include "content/cars/traffic_bodies.h"

namespace sidestreet::content {

const bodywork::Design& DesignOf(BodyId body);
const bodywork::Design& DesignOf(TrafficBodyId body);

} // namespace sidestreet::content

namespace sidestreet::content::bodywork {

using enum View;

// How the ends lean, from the hem up to the deck.
inline constexpr PerTier kBluntNose{0.05f, 0.01f, 0.0f, 0.0f, 0.015f, 0.03f, 0.075f, 0.16f};
inline constexpr PerTier kSquareNose{0.06f, 0.01f, 0.0f, 0.0f, 0.025f, 0.03f, 0.05f, 0.11f};
inline constexpr PerTier kSharkNose{0.04f, 0.03f, 0.05f, 0.03f, 0.025f, 0.0f, 0.015f, 0.08f};
inline constexpr PerTier kWedgeNose{0.02f, 0.01f, 0.025f, 0.015f, 0.0f, 0.015f, 0.09f, 0.2f};
inline constexpr PerTier kRoundTail{0.09f, 0.03f, 0.0f, 0.0f, 0.035f, 0.05f, 0.085f, 0.14f};
inline constexpr PerTier kCutTail{0.1f, 0.04f, 0.0f, 0.01f, 0.055f, 0.045f, 0.03f, 0.06f};
inline constexpr PerTier kSquareTail{0.04f, 0.0f, 0.0f, 0.04f, 0.045f, 0.045f, 0.055f, 0.08f};

/// A round lamp: a dark bowl with a lit ring and a lit centre.
Markings RingLamp(View view, Vec2 center, float radius, const Finish& light, const Finish& bowl = kReflector);
/// A small bright badge on the centre line.
Marking Badge(View view, float y);
/// The hollow in the tail round the number plate.
Marking PlateRecess(float half_width, float bottom, float top);
/// A black ribbed panel across the bottom of the tail, with a reflector at each end.
Markings PlainValance(float half_width, float top);

Design Pip();
Design Corso();
Design Regent();
Design Tourer();
Design Mule();
Design Zephyr();
Design Scree();
Design Brawler();
Design Solenne();
Design Apexa();

} // namespace sidestreet::content::bodywork
