/*
 * Declares class names so that headers can hold handles and references without including the full
 * definitions.
 */
#pragma once

namespace sidestreet {

class AudioSource;
class Car;
class Collider;
class Gearbox;
class Gun;
class MeshRenderer;
class NavAgent;
class Node;
class ParticleEffect;
class RenderTexture;
class RigidBody;
class Vinyls;
class Wheel;
class WheelCollider;

namespace ui {
class Canvas;
}

} // namespace sidestreet
