/*
 * Keeps a saved table of race invitations and stands part of it in the city as nodes with map
 * markers. ResetEvents empties the city, then offers rows not yet passed, lowest index first, up
 * to the number BossSystem allows. An accepted invitation reaches the race through current_event
 * and current_race, which ShowRaceConfirmation sets together. The teleport is separate: the
 * destination is stored first, and the car moves once the ad's callback runs.
 */
#include "game/drive/race/invitations.h"

#include "engine/core/random.h"
#include "game/car/car.h"
#include "game/common/event_keys.h"
#include "game/drive/gameplay_ui.h"
#include "game/drive/hud/big_map_controller.h"
#include "game/drive/race/map_event.h"
#include "game/drive/race/race.h"
#include "game/services/ads_service.h"
#include "game/services/save_bridge.h"

namespace sidestreet {
namespace {

constexpr int kMostLaps = 4;

/// The table is written once, so its indices may come from a city with longer lists.
int Wrapped(int index, int count) {
    // The remainder keeps the sign of index, hence the second step: with a count of 5, 7 gives 2,
    // and -1 gives -1 + 5 = 4. The count must not be zero.
    return (index % count + count) % count;
}

} // namespace

void Invitations::WriteTableOnce() {
    if (SaveBridge::GetIntOP("NewEvents", 0) == 1) return;
    for (int i = 0; i < kEventCount; ++i) {
        SaveBridge::SetIntOP(EventKey(i, "Pos"), i % events_poses->child_count());
        // The base grows by 30 a row: row 4 pays 620 plus a random multiple of 50.
        SaveBridge::SetIntOP(EventKey(i, "Reward"), Random::Range(0, 3) * 50 + i * 30 + 500);
        SaveBridge::SetColorOP(EventKey(i, "Color"), Color::FromHsv(Random::Range(0.0f, 1.0f), 1, 1));
        SaveBridge::SetIntOP(EventKey(i, "Race"), Random::Range(0, static_cast<int>(Races.size())));
        SaveBridge::SetIntOP(EventKey(i, "RaceLaps"), Random::Range(2, kMostLaps + 1));
    }
    // Set last, so a table that was cut off halfway is written again in full.
    SaveBridge::SetIntOP("NewEvents", 1);
}

void Invitations::ResetEvents() {
    game_.map.ClearEventMarkers();
    for (const Handle<Node>& event : std::exchange(events, {})) event->Destroy();
    mapEventsInstances.clear();
    // Checked after the clearing, so a test drive has no invitations left standing.
    if (SceneFlow::InTestDrive()) return;

    const bool boss = game_.bossSystem->CurrentRaceIsBossRace();
    // When the boss is due, AvaibleRaces() is 0, so that race needs its own count. With a maximum
    // of 5 and 2 wins, 3 are wanted.
    const int wanted = boss ? 1 : CalculateUnlockedEventsCount();
    // Passed rows don't count towards the wanted number: with rows 0 and 1 passed and 3 wanted,
    // rows 2, 3 and 4 are offered. Fewer stand when the table runs out.
    for (int i = 0; i < kEventCount && std::ssize(events) < wanted; ++i) {
        if (SaveBridge::GetIntOP(EventKey(i, "Passed"), 0) == 0) Offer(i, boss);
    }
}

void Invitations::Offer(int event_index, bool boss) {
    const auto stored = [&](std::string_view field) { return SaveBridge::GetIntOP(EventKey(event_index, field), 0); };
    const int pose = Wrapped(stored("Pos"), events_poses->child_count());
    const int race = Wrapped(stored("Race"), static_cast<int>(Races.size()));
    const Color color = boss ? bossEventColor : SaveBridge::GetColorOP(EventKey(event_index, "Color"), kClear);
    // A boss invitation keeps the course, reward and laps of its row; only colour and title
    // differ. A missing lap count reads as 0 and becomes 1.
    AddEvent(event_index, pose, color, boss ? "BOSS" : Races[race]->race_type, std::max(stored("Reward"), 0), race,
             std::clamp(stored("RaceLaps"), 1, kMostLaps), boss);
}

void Invitations::AddEvent(int event_index, int pose, Color color, const std::string& type, int reward, int race,
                           int laps, bool bossEvent) {
    Node& node = World::Instantiate(event_prefab, events_poses->child(pose).pose());
    MapEvent& evnt = node.Require<MapEvent>();
    // These fields must be filled before the first frame, because MapEvent::OnStart builds its
    // texts and sets the course's laps from them.
    evnt.game_manager = game_;
    evnt.race = Races.at(race);
    evnt.event_type = type;
    evnt.event_index = event_index;
    evnt.reward = reward;
    evnt.laps = laps;
    evnt.color = color;

    game_.map.AddEventMarkers(evnt, color, bossEvent);
    // Both lists grow together, so one index means the same invitation in each.
    events.emplace_back(node);
    mapEventsInstances.emplace_back(evnt);
}

void Invitations::DisableEvents() {
    // The nodes are only hidden; ResetEvents later destroys them and builds new ones.
    for (const Handle<Node>& event : events) event->SetActive(false);
}

int Invitations::CalculateUnlockedEventsCount() const {
    return game_.bossSystem->AvaibleRaces();
}

void Invitations::ShowRaceConfirmation(Race& race, MapEvent& evnt) {
    // RaceDirector::StartRace takes the course from current_race and the laps from current_event,
    // so both must be set.
    game_.current_event = evnt;
    game_.current_race = race;
    race_confirmation->SetActive(true);
}

void Invitations::CloseRaceConfirmation() {
    race_confirmation->SetActive(false);
    game_.current_race = nullptr;
}

MapEvent* Invitations::Nearest(bool sprints_only) const {
    if (!game_.car) return nullptr;
    MapEvent* nearest = nullptr;
    float shortest = std::numeric_limits<float>::max();
    for (const Handle<MapEvent>& evnt : mapEventsInstances) {
        if (sprints_only && evnt->race->race_type != Race::kSprint) continue;
        const float distance = glm::distance(evnt->node().position(), game_.car->node().position());
        // On equal distances the earlier invitation stays. The distance is a straight line, not
        // along the streets.
        if (distance < shortest) {
            shortest = distance;
            nearest = evnt.get();
        }
    }
    return nearest;
}

void Invitations::StartRandomEvent() {
    if (mapEventsInstances.empty() || game_.race.race_mode) return;
    game_.current_race = Random::Pick(Races);
    game_.current_event = Random::Pick(mapEventsInstances);
    game_.race.StartRace();
}

void Invitations::SetUpTeleport(Vec3 position) {
    currentTeleportPosition = position;
    ToggleTeleportDialog(true);
}

void Invitations::ToggleTeleportDialog(bool shown) {
    teleportDialog->SetActive(shown);
}

void Invitations::AcceptTeleport() {
    Services::AdsService::ShowRewardedVideo(Services::AdPlacement::TeleportReward, "teleport",
                                            game_.Guard([this] { TeleportCallback(); }));
}

void Invitations::TeleportCallback() {
    Teleport();
}

void Invitations::Teleport() {
    game_.flow.ShowLoadingFor(1);
    // The car keeps its heading and is set down 3 above the stored point, so that it drops onto
    // the ground instead of starting inside it.
    if (game_.car) game_.car->node().Teleport({currentTeleportPosition + kUp * 3.0f, game_.car->node().rotation()});
    game_.bigMapController->ToggleBigMap(false);
    ToggleTeleportDialog(false);
}

} // namespace sidestreet
