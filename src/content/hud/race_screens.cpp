#include "content/hud/screens.h"
#include "content/sounds/sounds.h"
#include "engine/core/device.h"
#include "engine/core/text_format.h"
#include "game/drive/race/map_event.h"
#include "game/drive/race/race.h"

namespace sidestreet::content::hud {
namespace {

/// Spells out the invitation that the player stands in.
class OfferCard : public Component {
public:
    void OnFrame() override {
        const MapEvent* offer = game->current_event.get();
        if (!offer) return;
        title->text = offer->race->node().name();
        terms->text =
            offer->event_type + (offer->race->IsCircuit() ? " · " + std::to_string(offer->laps) + " laps" : "");
        prize->text = FormatGrouped(offer->reward) + " C";
    }

    Handle<Gameplay_UI> game;
    Handle<ui::Text> title;
    Handle<ui::Text> terms;
    Handle<ui::Text> prize;
};

} // namespace

ui::Text& AddHeadline(Node& parent, std::string name) {
    return AddLabel(parent, std::move(name), "", At(kTop, {0, -132}, {440, 90}), theme::kDisplay.Sized(92).Centered());
}

CountdownSounds AddCountdownSounds(Node& camera) {
    const auto add = [&camera](std::string name, AudioClipPtr clip) {
        AudioSource& source = camera.AddChild(std::move(name)).Add<AudioSource>(std::move(clip));
        source.volume = 0.8f;
        return Handle<AudioSource>(source);
    };
    return {.count = add("countdown_beep", sounds::CountdownBeep()), .go = add("start_beep", sounds::StartBeep())};
}

void AddRaceReadouts(Node& parent, Gameplay_UI& game) {
    // The clock also times a test drive, so it stands outside the race's own screen.
    game.dashboard.lap_time_text = AddPlate(parent, "lap_time_text", "timer", 0, {204, 42}, 26);
    game.dashboard.lap_time_text->node().SetActive(false);

    RaceDirector& race = game.race;
    Node& screen = AddHidden(parent, "race_mode_ui");
    race.race_mode_ui = screen;
    game.dashboard.place_text = AddPlate(screen, "place_text", "emoji_events", 48, {176, 66}, 56);
    game.dashboard.lap_text = AddPlate(screen, "lap_text", "sports_score", 120, {148, 42}, 28);
    race.restartEventButton =
        AddTile(screen, {"RestartRace", [&race] { race.RestartRace(); }}, "RETRY", "replay", TopBarSlot(2)).node();
    race.finishEventButton =
        AddTile(screen, {"Exit_Race", [&race] { race.Exit_Race(); }}, "LEAVE", "logout", TopBarSlot(3)).node();
}

void AddRaceConfirmation(Node& parent, Gameplay_UI& game) {
    // No veil: driving on out of the invitation is the way to decline.
    Node& card = AddPanel(parent, "race_confirmation", At(kTop, {0, -150}, {460, 168}), theme::kPanel.WithAlpha(0.92f));
    game.invitations.race_confirmation = card;
    card.SetActive(false);
    auto& entrance = card.Add<ui::Group>();
    entrance.entrance_seconds = 0.15f;
    entrance.entrance_scale = 0.9f;

    auto& offer = card.Add<OfferCard>();
    offer.game = game;
    offer.title = AddTitle(card, "course_text", "", At(kTopLeft, {20, -12}, {420, 48}));
    offer.terms = AddLabel(card, "terms_text", "", At(kTopLeft, {22, -60}, {250, 26}),
                           theme::kValue.Sized(19).Colored(theme::kMuted));
    offer.prize = AddLabel(card, "prize_text", "", At(kTopRight, {-22, -60}, {160, 26}),
                           theme::kHeading.Colored(theme::kGold).RightAligned());
    AddButton(card, {"StartRaceAd", [&game] { game.race.StartRaceAd(); }},
              Device::IsPhone() ? "START RACE" : "START RACE  <size=15>[ENTER]</size>", "sports_score",
              BottomStrip(16, 56, 24), Look::kPrimary)
        .shortcut = Key::kReturn;
}

void AddEnginePopup(Node& parent, Gameplay_UI& game) {
    const Dialog dialog = AddDialog(parent, "engine_popup", "NEED MORE POWER?", "speed", {580, 320});
    RaceResults& results = game.results;
    results.engine_popup = dialog.root;
    ui::SetAnchoredPosition(dialog.sheet, {0, -40}); // clear of the result's headline
    AddIcon(dialog.body, "build_circle", At(kMidLeft, {8, 0}, {104, 104}), theme::kAccent);
    AddLabel(dialog.body, "advice",
             "A stronger engine makes all the difference. Upgrade yours in the garage and come back faster.",
             Fill(132, 0, 0, 0));
    AddButton(dialog.buttons, {"EngineNO", [&results] { results.EngineNO(); }}, "NOT NOW", "close", Sized({210, 56}))
        .shortcut = Key::kEscape;
    AddButton(dialog.buttons, {"EngineOK", [&results] { results.EngineOK(); }}, "UPGRADE", "build", Sized({240, 56}),
              Look::kPrimary);
}

} // namespace sidestreet::content::hud
