/*
 * Holds progress in fields and writes each change straight to the save. OnStart has to run before
 * experience is added, because until then max_exp is 0 and any gain would count as a completed
 * level.
 */
#include "game/services/level_manager.h"

#include "engine/core/log.h"
#include "game/services/save_bridge.h"

namespace sidestreet {
namespace {

constexpr std::string_view kLevelKey = "PlayerLevel";
constexpr std::string_view kExpKey = "PlayerExp";

// Level 1 takes 300 + 500 = 800, level 2 takes 1100.
int ExpToComplete(int level) {
    return TruncateToInt(level * 300.0 + 500);
}

} // namespace

void LevelManager::OnStart() {
    // A save with no level, or with one below 1, is set to 1 first.
    if (SaveBridge::GetIntOP(kLevelKey, 0) < 1) SaveBridge::SetIntOP(kLevelKey, 1);
    player_lever = SaveBridge::GetIntOP(kLevelKey, 1);
    player_exp = SaveBridge::GetIntOP(kExpKey, 0);
    max_exp = ExpToComplete(player_lever);
}

void LevelManager::AddExp(int exp) {
    player_exp = SaturatingAdd(player_exp, exp);
    SaveBridge::SetIntOP(kExpKey, player_exp);
    // At level 1 with 750, a gain of 100 gives 850, and so level 2 with 50 of 1100.
    if (player_exp >= max_exp) EnterLevel(SaturatingAdd(player_lever, 1), player_exp - max_exp);
}

void LevelManager::LevelUp(int levels) {
    EnterLevel(SaturatingAdd(player_lever, levels), 0);
}

void LevelManager::LevelReachedCallback() const {
    Log::Info("Player Level: {}", player_lever);
}

void LevelManager::EnterLevel(int level, int exp) {
    player_lever = level;
    player_exp = exp;
    max_exp = ExpToComplete(level);
    SaveBridge::SetIntOP(kLevelKey, player_lever);
    SaveBridge::SetIntOP(kExpKey, player_exp);
    LevelReachedCallback();
}

} // namespace sidestreet
