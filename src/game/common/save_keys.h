#pragma once

#include <string_view>

/// The saved keys that the garage and the city hand each other. Each holds an int unless noted.
namespace sidestreet::keys {

inline constexpr std::string_view kBank = "Bank";
inline constexpr std::string_view kCar = "Car";               // the selected garage slot
inline constexpr std::string_view kNewCar = "NewCar";         // not 0 once the player owns a car
inline constexpr std::string_view kPlayerName = "PlayerName"; // string
inline constexpr std::string_view kFirstLaunch = "FirstLaunch";
inline constexpr std::string_view kTotalReward = "TotalReward";           // coins of the last drive
inline constexpr std::string_view kPerformancePopup = "PerformancePopup"; // 1: the garage opens on the upgrades
inline constexpr std::string_view kLevelMode = "LevelMode";               // 1: the garage opens on the ladder
inline constexpr std::string_view kTestDriveMode = "TestDriveMode";
inline constexpr std::string_view kTestDriveCar = "TestDriveCar";               // a catalogue index
inline constexpr std::string_view kTutorialCompleted = "tutorialCompleted";     // bool
inline constexpr std::string_view kDailyRewardUnlocked = "dailyRewardUnlocked"; // bool

} // namespace sidestreet::keys
