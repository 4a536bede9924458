#pragma once

#include <string>
#include <string_view>

// The player's cars. A slot holds a model's name; slots fill from the lowest free one and are never emptied.
namespace sidestreet::garage_slots {

inline constexpr int kCount = 500;

/// Empty for a free slot.
std::string ModelIn(int slot);
int CountUsed();
/// One past the highest used slot. Only a damaged save makes this more than `CountUsed`.
int End();
bool Full();

bool HasCar(std::string_view model);
/// The lowest slot that holds the model, or 0 when none does.
int GetCarIndex(std::string_view model);
/// Stores the model in the lowest free slot, and selects that slot if told to. Stores nothing when all are taken.
void Add(std::string_view model, bool select);

int Selected();
void Select(int slot);
/// Whether the player has ever got a car.
bool FirstCarBought();
void MarkFirstCarBought();

} // namespace sidestreet::garage_slots
