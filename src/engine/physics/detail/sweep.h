#pragma once

namespace sidestreet::physics {

class Body;
class Simulation;

/// Takes a body that the last solve carried deep into something, or through it, back to where the two met. It keeps
/// its velocity, so the next solve finds an ordinary contact. Bullet's own continuous collision skips compounds.
void SweepBack(Body& body, Simulation& simulation);

} // namespace sidestreet::physics
