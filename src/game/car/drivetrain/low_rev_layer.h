#pragma once

#include "engine/core/handle.h"
#include "engine/scene/component.h"

namespace sidestreet {

class AudioSource;

/// A second loop under an engine or exhaust loop, made at low revs. Slowed down to an idle, a loop made for the whole
/// rev range keeps nothing above a couple of kilohertz and drones; this one keeps the crackle of the pipe and the
/// clatter of the valves there, and gives way to the main loop as the revs rise. It follows the main loop's state:
/// whether it plays, its pitch, its volume and its range.
class LowRevLayer final : public Component {
public:
    static constexpr bool kCopyable = true;
    /// The engine pitch its clip is made at.
    static constexpr float kRevs = 0.2f;

    LowRevLayer(Handle<AudioSource> main, Handle<AudioSource> layer);

    /// The layer's share of the main loop's volume at an engine pitch.
    static float Share(float pitch);

    void OnFrame() override;

    Handle<AudioSource> main;
    Handle<AudioSource> layer;
};

} // namespace sidestreet
