/*
 * Writes to a `Material` field chosen by a slot name at run time. One table for each value type
 * pairs names with member pointers, and the setters share one search through them, so a name is
 * found only by the setter of its own type.
 */
#include "engine/render/material.h"

#include <stdexcept>

namespace sidestreet {
namespace {

template <class T>
struct Slot {
    std::string_view name;
    T Material::*field;
};

constexpr Slot<Color> kColorSlots[] = {{"MainColor", &Material::color},
                                       {"_EmissionColor", &Material::emission},
                                       {"Chameleon", &Material::chameleon},
                                       {"NeonColor", &Material::neon}};
constexpr Slot<float> kFloatSlots[] = {{"Dissolve", &Material::dissolve}, {"_OcclusionStrength", &Material::occlusion}};
constexpr Slot<TextureRef> kTextureSlots[] = {{"Livery", &Material::texture}};

// Names must match exactly, case included. The throw comes before the setter assigns, so a wrong
// name leaves the material unchanged.
template <class T, std::size_t N>
T Material::*Field(const Slot<T> (&slots)[N], std::string_view name) {
    for (const Slot<T>& slot : slots) {
        if (slot.name == name) return slot.field;
    }
    throw std::invalid_argument("Materials have no such slot: " + std::string(name));
}

} // namespace

void Material::SetColor(std::string_view slot, const Color& value) {
    this->*Field(kColorSlots, slot) = value;
}

void Material::SetFloat(std::string_view slot, float value) {
    this->*Field(kFloatSlots, slot) = value;
}

void Material::SetTexture(std::string_view slot, TextureRef value) {
    this->*Field(kTextureSlots, slot) = std::move(value);
}

} // namespace sidestreet
