#pragma once

#include "content/city/layout.h"
#include "game/drive/countdown_sounds.h"
#include "game/drive/race/race.h"
#include "game/services/save_bridge.h"
#include "support/drive_test.h"

namespace sidestreet {

/// Counts the countdown's beeps as each one starts, when told to listen once a frame.
struct HeardBeeps {
    int counts = 0;
    int goes = 0;

    void Listen(const CountdownSounds& beeps) {
        counts += !counting_ && beeps.count->playing();
        goes += !going_ && beeps.go->playing();
        counting_ = beeps.count->playing();
        going_ = beeps.go->playing();
    }

private:
    bool counting_ = false;
    bool going_ = false;
};

/// A drive with an empty bank, free of popups and full-screen ads.
class RacingTest : public DriveTest {
protected:
    explicit RacingTest(Os os = Os::kLinux);

    /// Loads the city afresh, by way of the garage when it is not there already.
    void EnterCity();
    static int Saved(std::string_view key) { return SaveBridge::GetIntOP(key, 0); }

    /// Makes the first invitation lead to that course.
    void OfferCourse(int course, int laps = 2);
    /// Sets the car down a little short of the first invitation, drives in, and accepts.
    void AcceptInvitation();
    /// Races by keys, or on a phone by touch, until the result shows; false when that takes more than `seconds`.
    bool DriveTheRace(double seconds = 400);
    /// Races again until it wins, and stays on the result. The rivals are drawn afresh each time, and a strong field
    /// may win.
    bool WinTheRace(int attempts = 60);
    static const content::Course& CurrentCourse();

    int bank_before_last_race = 0;

private:
    int bank_ = 0;
};

} // namespace sidestreet
