#include "content/hud/followers.h"
#include "content/hud/hud_art.h"
#include "content/hud/screens.h"
#include "engine/core/device.h"

namespace sidestreet::content::hud {
namespace {

constexpr float kDialSize = 232;
constexpr int kDialThousands = 10; // rpm at the end of the scale
constexpr int kRedlineThousands = 7;
constexpr float kRestAngle = 141; // of the needle, in degrees
constexpr float kAnglePerThousand = -165.0f / 7;
constexpr float kScaleSweep = kDialThousands * kAnglePerThousand;
constexpr float kScaleTurn = -kRestAngle - kScaleSweep / 2; // centres the scale on straight up

constexpr int kNameTags = 19; // a full room, less the player

ui::Image& AddArc(Node& scale, std::string name, float thickness, Color color, int from_thousands) {
    ui::Image& arc = AddShape(scale, std::move(name), Fill(7), color, {.radius = kDialSize, .outline = thickness});
    arc.fill = ui::Image::Fill::kRadial;
    arc.fill_start = kRestAngle + kAnglePerThousand * static_cast<float>(from_thousands);
    arc.fill_sweep = kAnglePerThousand * static_cast<float>(kDialThousands - from_thousands);
    return arc;
}

void AddGraduation(Node& dial) {
    for (int thousands = 0; thousands <= kDialThousands; ++thousands) {
        const float angle = kScaleTurn + kRestAngle + kAnglePerThousand * static_cast<float>(thousands);
        const Vec2 outward{-std::sin(Radians(angle)), std::cos(Radians(angle))};
        const Color color = thousands >= kRedlineThousands ? theme::kBad : kWhite.WithAlpha(0.85f);
        ui::SetRotation(AddShape(dial, "tick", At(kCenter, outward * 94.0f, {2, 8}), color, {.radius = 1}).node(),
                        angle);
        AddLabel(dial, "figure", std::to_string(thousands), At(kCenter, outward * 79.0f, {24, 16}),
                 theme::kValue.Sized(15).Centered().Colored(color));
    }
}

void AddRevCounter(Node& dial, Dashboard& dashboard) {
    AddShape(dial, "face", Fill(), theme::kPanel.WithAlpha(0.86f), {.radius = kDialSize});
    AddGraduation(dial);
    Node& scale = AddRect(dial, "scale");
    ui::SetRotation(scale, kScaleTurn);
    AddArc(scale, "track", 8, theme::kLine, 0);
    AddArc(scale, "redline", 8, theme::kBad.WithAlpha(0.4f), kRedlineThousands);
    ui::Image& trail = AddArc(scale, "trail", 8, theme::kGold, 0);
    trail.gradient = theme::kAccentDeep;

    Node& needle = AddRect(scale, "rpm_pointer", Sized({}));
    AddShape(needle, "blade", At(kBottom, {0, 64}, {4, 48}), kWhite, {.radius = 2});
    ui::SetRotation(needle, kRestAngle);
    dial.Add<NeedleTrail>(needle, trail);
    dashboard.rpm_pointer = needle;
}

void AddNitroGauge(Node& dial, Gameplay_UI& game) {
    Node& nitro = AddRect(dial, "nitro");
    constexpr ui::Shape kRing{.radius = kDialSize, .outline = 8};
    ui::Image* arc = nullptr;
    for (const Color& color : {theme::kLine, theme::kCool}) {
        arc = &AddShape(nitro, "arc", Fill(7), color, kRing);
        arc->fill = ui::Image::Fill::kRadial;
        arc->fill_start = 132;
        arc->fill_sweep = 96;
    }
    AddIcon(nitro, "bolt", At(kCenter, {0, -88}, {20, 20}), theme::kCool);

    auto& indicator = game.node().Add<NOSIndicator>();
    indicator.gameplayUi = game;
    indicator.nosValueImage = arc;
    game.spawner.NOS_Obj.emplace_back(nitro);
}

} // namespace

void AddDial(Node& parent, Gameplay_UI& game) {
    // On a phone the corners belong to the thumbs.
    const bool phone = Device::IsPhone();
    const Vec2 size{kDialSize};
    Node& dial = AddRect(parent, "dial", phone ? At(kBottom, {0, 4}, size) : At(kBottomRight, {-24, 22}, size));
    dial.SetLocalScale(phone ? 0.64f : 1.0f);

    Dashboard& dashboard = game.dashboard;
    AddRevCounter(dial, dashboard);
    dashboard.speed_text =
        AddLabel(dial, "speed_text", "0", At(kCenter, {-3, 12}, {124, 56}), theme::kTitle.Sized(60).Centered());
    AddLabel(dial, "unit", "KM/H", At(kCenter, {0, -22}, {80, 16}), theme::kCaption.Sized(13).Centered());
    Node& gear = AddAccent(dial, "gear", At(kCenter, {0, -56}, {46, 34}), {.radius = 5, .slant = theme::kSlant}).node();
    dashboard.gear_text = AddLabel(gear, "gear_text", "N", Fill(0, 0, 3, 0), theme::kTitle.Sized(28).Centered());
    AddNitroGauge(dial, game);
}

void AddHealth(Node& parent, Gameplay_UI& game) {
    const Place under_minimap = At(kTopLeft, {theme::kMargin + 12, -238}, {184, 28});
    Node& plate =
        AddShape(parent, "health", under_minimap, theme::kPanel, {.radius = 5, .slant = theme::kSlant}).node();
    AddIcon(plate, "favorite", At(kMidLeft, {10, 0}, {17, 17}), theme::kGood);
    game.dashboard.health_bar = AddGauge(plate, "gauge", At(kMidLeft, {34, 0}, {92, 8}), theme::kGood).node();
    game.dashboard.health_text = AddLabel(plate, "health_text", "100%", At(kMidRight, {-9, 0}, {46, 20}),
                                          theme::kValue.Sized(16).RightAligned());
}

void AddFrameRate(Node& parent, Gameplay_UI& game) {
    game.dashboard.fps_text = AddLabel(parent, "fps_text", "", At(kBottomRight, {-8, 3}, {80, 14}),
                                       theme::kCaption.Sized(12).RightAligned().Colored(kWhite.WithAlpha(0.6f)));
}

void AddDriftReadout(Node& parent, Gameplay_UI& game) {
    Node& readout = AddRect(parent, "drift_score_group", At(kTop, {0, -152}, {280, 76}).Pivoted(kCenter));
    DriftScoring& drift = game.drift;
    drift.drift_score_group = readout.Add<ui::Group>();
    drift.drift_score_group->opacity = 0;

    constexpr ui::Shape kPlate{.radius = 6, .slant = theme::kSlant};
    Node& plate = AddShape(readout, "plate", At(kTopLeft, {}, {196, 64}), theme::kPanel, kPlate).node();
    AddLabel(plate, "caption", "DRIFT", At(kTopLeft, {18, -7}, {80, 14}),
             theme::kCaption.Sized(13).Colored(theme::kGold));
    drift.drift_score_text =
        AddLabel(plate, "drift_score_text", "0", Fill(14, 0, 18, 14), theme::kTitle.Sized(44).RightAligned());
    Node& badge = AddAccent(readout, "combo", At(kTopRight, {}, {80, 64}), kPlate).node();
    drift.drift_combo_text = AddLabel(badge, "drift_combo_text", "X1", Fill(6, 0, 8, 0), theme::kTitle.Centered());
    drift.drift_combo_fill = AddGauge(readout, "grace", At(kBottom, {-7, 0}, {280, 7}), theme::kGold);
}

void AddGuidanceArrow(Node& parent, Gameplay_UI& game, Node& camera) {
    // The rules aim a bare node under the camera. The picture of it is on the canvas, where no wall can hide it.
    Node& pointer = camera.AddChild("gps_arrow");
    pointer.SetActive(false);
    game.race.gps_arrow = pointer;

    // Flattened copies on top of each other look like one thick arrow lying ahead of the player.
    Node& display = AddRect(parent, "guidance", At(kTop, {0, -theme::kBannerSize.y}, {96, 84}));
    constexpr int kLayers = 5;
    for (int layer = kLayers - 1; layer >= 0; --layer) {
        Node& plane = AddRect(display, "layer", At(kCenter, {0, 4 - 2 * layer}, {104, 104}));
        plane.SetLocalScale({1, 0.66f, 1});
        AddPicture(plane, "arrow", Fill(), GuidanceSprite()).color =
            layer == 0 ? theme::kCool : theme::kCool.Shaded(0.3f);
    }
    display.Add<ShownWith>(pointer);
    display.Add<HeadingDisplay>(pointer);
}

void AddNameTags(Node& parent, Gameplay_UI& game) {
    Node& pool = AddRect(parent, "players_names_list");
    game.name_tags.players_names_list = pool;
    for (int i = 0; i < kNameTags; ++i) {
        const Place place{kCenter, kCenter, {0.5f, -0.4f}, {}, {170, 32}}; // it floats a little above its point
        Node& tag = AddShape(pool, "tag", place, theme::kPanel, {.radius = 5, .slant = theme::kSlant}).node();
        ui::Text& name = AddLabel(tag, "Text", "", Fill(10, 0, 10, 0), theme::kValue.Sized(19).Centered());
        name.name = "name_tag";
        name.style.markup = false;
        AddIcon(tag, "arrow_drop_down", At(kBottom, {0, -21}, {32, 32}), theme::kCool);
        tag.SetActive(false);
    }
}

ui::Text& AddPlate(Node& parent, std::string name, std::string_view icon, float drop, Vec2 size, float text_size) {
    const Place place = At(kTopRight, {-theme::kMargin - 4, -96 - drop}, size);
    Node& plate = AddShape(parent, std::move(name), place, theme::kPanel, {.radius = 6, .slant = theme::kSlant}).node();
    AddIcon(plate, icon, At(kMidLeft, {14, 0}, {24, 24}), theme::kAccent);
    auto& text = plate.Add<ui::Text>();
    text.style = theme::kTitle.Sized(text_size).RightAligned();
    text.margins = {44, 18};
    return text;
}

} // namespace sidestreet::content::hud
