/*
 * Builds the paint strip as two parallel lists, always appended to in pairs, so one index finds
 * both a colour and its shift. The result has 8 + 10 * 3 * 3 = 98 entries.
 */
#include "game/garage/paint/paint_palette.h"

namespace sidestreet {

PaintPalette GenerateColors() {
    constexpr int kGreys = 8;
    constexpr int kHues = 10;
    constexpr float kTintStrength = 5;

    PaintPalette palette;
    // Runs from white (8 / 8) down to 1 / 8 and stops before black.
    for (int grey = kGreys; grey >= 1; --grey) {
        palette.colors.push_back(Color::Grey(static_cast<float>(grey) / kGreys));
        palette.color_chameleons.push_back(kPlainTint);
    }
    for (int step = 0; step < kHues; ++step) {
        const float hue = static_cast<float>(step) / kHues;
        for (const float saturation : {1.0f, 0.75f, 0.5f}) {
            for (const float value : {1.0f, 0.8f, 0.6f}) {
                palette.colors.push_back(Color::FromHsv(hue, saturation, value));
                // The shift takes the mirrored hue at full saturation; a value of 0.6 scales it by
                // 5 * 0.6 = 3.
                palette.color_chameleons.push_back(Color::FromHsv(1 - hue, 1, value) * (kTintStrength * value));
            }
        }
    }
    return palette;
}

} // namespace sidestreet
