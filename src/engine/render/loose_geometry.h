#pragma once

namespace sidestreet {

class Frustum;
class ParticleEffect;
class SkidMarks;
class SunShadow;
struct Frame;

// Each turns what is in view into triangles of `Frame::loose`, and adds the item that draws them.
void AddToFrame(const ParticleEffect& effect, const Frustum& frustum, Frame& frame);
void AddToFrame(const SkidMarks& marks, const Frustum& frustum, Frame& frame);
void AddToFrame(const SunShadow& shadow, const Frustum& frustum, Frame& frame);

} // namespace sidestreet
