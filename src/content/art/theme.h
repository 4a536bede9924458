#pragma once

#include "engine/core/color.h"
#include "engine/ui/text_layout.h"

/// The one look that all screens share: dark translucent panels, white type and a hot accent.
namespace sidestreet::content::theme {

inline constexpr Color kAccent = Color::Hex(0xff5a1f);     // the main action, and whatever is selected
inline constexpr Color kAccentDeep = Color::Hex(0xf51d4e); // the far end of the accent's gradient
inline constexpr Color kGold = Color::Hex(0xffcc38);       // coins and rewards
inline constexpr Color kGood = Color::Hex(0x54e680);
inline constexpr Color kBad = Color::Hex(0xff454d);
inline constexpr Color kCool = Color::Hex(0x3dd1ff);         // nitro, routes, other players
inline constexpr Color kMuted = Color::Hex(0xadb5c7);        // secondary type
inline constexpr Color kInk = Color::Hex(0x090a11);          // the darkest tone, and type on gold
inline constexpr Color kPanel = Color::Hex(0x0c0e17, 0.78f); // over the 3D scene
inline constexpr Color kSheet = Color::Hex(0x141622, 0.98f); // dialogs and full screens
inline constexpr Color kRaised = Color::Hex(0x2a2e40, 0.9f); // a plain button
inline constexpr Color kWell = Color::Grey(1, 0.07f);        // a cell or a track on a panel
inline constexpr Color kLine = Color::Grey(1, 0.14f);
inline constexpr Color kScrim = Color::Hex(0x04050a, 0.66f); // dims what lies behind a dialog

// Canvas units. A canvas is 720 high, and from 960 to about 1700 wide.
inline constexpr float kMargin = 20; // from the screen's edge
inline constexpr float kGap = 12;    // between neighbours
inline constexpr float kTouch = 56;  // the least side of a control
inline constexpr float kRadius = 10;
inline constexpr float kSlant = 0.2f;       // of buttons and tags; it matches the italic type
inline constexpr Vec2 kBannerSize{330, 56}; // keep this much free at the top centre of every screen

inline constexpr ui::TextStyle kDisplay{.size = 72, .bold = true, .italic = true, .shadow = 0.55f};
inline constexpr ui::TextStyle kTitle{.size = 36, .bold = true, .italic = true, .tracking = 0.02f};
inline constexpr ui::TextStyle kHeading{.size = 24, .bold = true, .italic = true, .tracking = 0.02f};
inline constexpr ui::TextStyle kValue{.size = 22, .bold = true};
inline constexpr ui::TextStyle kBody{.size = 20, .color = Color::Hex(0xdce0eb), .wrap = true};
inline constexpr ui::TextStyle kCaption{.size = 15, .color = kMuted, .bold = true, .tracking = 0.08f};

} // namespace sidestreet::content::theme
