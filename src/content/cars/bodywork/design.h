#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "content/cars/bodywork/marking.h"
#include "engine/core/curve.h"

// The table from which a body is built. Lengths are metres; y is measured from the road, z from midway between the
// axles.
namespace sidestreet::content::bodywork {

enum class Detail { Full, Far };

struct WheelDesign {
    float wheelbase = 2.6f;
    float radius = 0.34f;
    float width = 0.26f;
    float arch_gap = 0.035f;      // between tyre and arch
    float arch_squareness = 2.0f; // 2 is round
    float flare = 0.02f;          // how far the arches stand out of the flanks
    Finish arch_finish = kPaint;
};

/// The walls are a stack of this many rings: underside, sill, lower crease, door, upper door, shoulder, roll, top edge.
inline constexpr int kTierCount = 8;
using PerTier = std::array<float, kTierCount>;

/// The nose or the tail.
struct EndDesign {
    float z = 0.0f;          // of the tip
    float rounding = 0.55f;  // the length over which the plan view narrows
    float squareness = 3.0f; // of that curve: 2 is an ellipse
    PerTier setback{};       // of each ring from the tip
};

struct HullDesign {
    EndDesign nose;
    EndDesign tail;
    Curve half_width; // over z, as are the next three
    Curve floor;
    Curve edge;                // the height of the wings and the waist
    Curve spine;               // the height of the hood and the deck on the centre line
    float hood_ridge = 0.015f; // how far the middle of the hood stands above the rest
    PerTier heights{0.0f, 0.1f, 0.25f, 0.46f, 0.66f, 0.8f, 0.935f, 1.0f};        // as shares from floor to edge
    PerTier inset{0.055f, 0.018f, 0.034f, 0.012f, 0.0f, 0.006f, 0.042f, 0.105f}; // from the half width
    float scallop = 0.04f; // how deep the doors are hollowed above the sill
    float sweep = 0.14f;   // the share by which the lower crease climbs toward the rear wheel
};

enum class Roof { Closed, Open };

struct CabinDesign {
    Roof roof = Roof::Closed;
    float cowl = 0.0f;        // z of the windscreen's foot, on the centre line
    Vec2 header{0.0f};        // (z, y) where the windscreen would meet the roof
    Vec2 crest{0.0f};         // (z, y) where the roof would meet the rear window
    float foot = 0.0f;        // z where the cabin ends on the deck
    float roof_arc = 0.04f;   // how far the roof bows above its chord
    float rear_arc = 0.03f;   // the same for the rear window
    float crest_blend = 0.2f; // the length over which the roof rounds into it
    float front_bow = 0.24f;  // how far the windscreen's corners lie behind its middle
    float rear_bow = 0.14f;
    float tumblehome = 0.42f;     // metres inward per metre up
    float ledge = 0.01f;          // between the hull's top edge and the glass
    float rear_taper = 0.06f;     // how much wider the ledge has grown at the foot
    Vec2 glass_end{0.0f};         // z where the side glass ends, at the waist and at the roof
    float glass_kick = 0.0f;      // how far its lower rear corner is cut away
    std::vector<float> pillars{}; // z of the posts that divide the side glass
    int rear_window_rows = 3;     // of the four from the roof down
    Finish surround = kPiano;
    Finish front_pillar_finish = kPaint;
    /// Without any, the glass is dark and there is nothing behind it.
    std::optional<Finish> upholstery = kCloth;
};

enum class FrontKit { Stock, Lip, Sport, Race, LampPod, BullBar };
enum class RearKit { Stock, Valance, Diffuser, Race };
enum class HoodKit { Stock, Vents, Scoop, Extractor, Blower };
enum class FenderKit { Stock, Clad, Vented, Wide };
enum class SpoilerKit { Fin, Lip, Visor, Ducktail, Wing, RaceWing, SportsBar, LightBar };

struct Tailpipe {
    float x = 0.5f;
    float radius = 0.04f;
    float stretch = 1.0f; // wider than tall
};

struct KitDesign {
    float bumper_top = 0.46f;      // the front bumper's own openings stay below this
    float rear_bumper_top = 0.46f; // and so does the rear valance
    float rear_plate = 0.6f;       // y of the plate's centre
    float front_plate = 0.0f;      // the same, or 0 for none
    Markings intakes{};            // of the stock front bumper
    Markings valance{};            // of the stock rear bumper
    Markings hood{};               // of the stock hood
    std::vector<Tailpipe> tailpipes{{}};
    bool spoiler_on_roof = false;
    std::array<FrontKit, 4> fronts{FrontKit::Stock, FrontKit::Lip, FrontKit::Sport, FrontKit::Race};
    std::array<HoodKit, 4> hoods{HoodKit::Stock, HoodKit::Vents, HoodKit::Scoop, HoodKit::Extractor};
    std::array<SpoilerKit, 4> spoilers{SpoilerKit::Lip, SpoilerKit::Ducktail, SpoilerKit::Wing, SpoilerKit::RaceWing};
};

enum class Extra { RoofRails, RoofScoop, MudFlaps, Bed, TaxiSign };

struct Design {
    std::string_view plate; // the text on the number plates
    WheelDesign wheels;
    HullDesign hull;
    CabinDesign cabin;
    std::vector<float> doors{}; // z of the doors' edges, front to rear
    Markings markings{};        // lamps, grille and whatever else no part replaces
    std::vector<Extra> extras{};
    KitDesign kit{};
    int stock_rim = 0;
    Vec3 stock_rim_color{0.68f};
    Vec3 show_color{1.0f}; // the paint it wears on its icon

    float AxleZ(bool front) const { return wheels.wheelbase * (front ? 0.5f : -0.5f); }
    /// x of the tyres' outer faces: just inside the arches.
    float WheelFaceX() const { return hull.half_width(AxleZ(true)) + wheels.flare - 0.012f; }
    float Track() const { return 2.0f * WheelFaceX() - wheels.width; }
    /// Round the body, with enough room beneath it that a lowered car clears the kerbs.
    Bounds Box() const {
        const float half = hull.half_width(AxleZ(true));
        return {{-half, 0.3f, hull.tail.z}, {half, cabin.header.y, hull.nose.z}};
    }
};

} // namespace sidestreet::content::bodywork
