#include "support/racing_test.h"

#include "apps/driver/pilot.h"
#include "game/common/event_keys.h"
#include "game/common/tags.h"
#include "game/drive/race/map_event.h"

namespace sidestreet {

RacingTest::RacingTest(Os os) {
    Prepare(os);
    for (const char* flag : {"NewGame", "FirstLaunch", "RemovedAds", "rate_us_pressed"}) {
        SaveBridge::SetIntOP(flag, 1);
    }
}

void RacingTest::EnterCity() {
    if (World::SceneName() != scenes::kOpenCity) AwaitScene(scenes::kMenu);
    World::LoadScene(scenes::kOpenCity);
    AwaitScene(scenes::kOpenCity);
    game->Run(0.5);
}

void RacingTest::OfferCourse(int course, int laps) {
    const int first = hud().invitations.mapEventsInstances.at(0)->event_index;
    SaveBridge::SetIntOP(EventKey(first, "Race"), course);
    SaveBridge::SetIntOP(EventKey(first, "RaceLaps"), laps);
    hud().invitations.ResetEvents();
}

void RacingTest::AcceptInvitation() {
    const Node& invitation = *hud().invitations.events.at(0);
    hud().race.MovePlayerCar(invitation.position() - invitation.forward() * 15.0f + kUp * 0.7f, invitation.rotation());
    Pilot pilot(*game);
    for (int frame = 0; frame < 1200 && !game->Reachable("StartRaceAd"); ++frame)
        pilot.DriveToward(invitation.position(), 5);
    pilot.LetGo();
    game->Tap("StartRaceAd");
}

bool RacingTest::DriveTheRace(double seconds) {
    const Race& race = *hud().current_race;
    if (!game->RunUntil([&] { return race.race_started; }, 30)) return false;
    Pilot pilot(*game);
    const std::vector<Vec3> line = Pilot::RacingLine(CurrentCourse().centre_line);
    const double deadline = Clock::RealNow() + seconds;
    while (hud().race.gps_target && Clock::RealNow() < deadline) pilot.Follow(line, race.IsCircuit());
    return !hud().race.gps_target;
}

bool RacingTest::WinTheRace(int attempts) {
    for (int attempt = 0; attempt < attempts; ++attempt) {
        if (!DriveTheRace()) return false;
        bank_before_last_race = std::exchange(bank_, Saved("Bank"));
        if (game->Text("race_title") == "YOU WIN") return true;
        game->Run(0.5);
        game->Tap("CloseDoubleReward");
        game->Run(0.5);
        if (game->Reachable("EngineNO")) game->Tap("EngineNO");
        game->Tap("TyAgain");
    }
    return false;
}

const content::Course& RacingTest::CurrentCourse() {
    const auto& races = hud().invitations.Races;
    return content::GetCityLayout().courses.at(std::ranges::find(races, hud().current_race) - races.begin());
}

} // namespace sidestreet
