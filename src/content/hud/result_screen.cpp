#include "content/hud/screens.h"
#include "game/drive/race/finish_list.h"

namespace sidestreet::content::hud {
namespace {

constexpr int kRows = 6; // the largest grid
constexpr float kCardHeight = 364;

constexpr const char* kOpponents[] = {
    "Axel",  "Bruna",  "Cass",    "Dario",  "Echo", "Farah", "Gio",   "Hana",   "Idris", "Juno",
    "Kaito", "Lux",    "Marlo",   "Nika",   "Otis", "Priya", "Quinn", "Rook",   "Sable", "Tomas",
    "Uma",   "Vesper", "Wren",    "Ximena", "Yuri", "Zed",   "Blaze", "Clutch", "Dash",  "Ember",
    "Flint", "Ghost",  "Halcyon", "Indigo", "Jinx", "Koda",  "Lotte", "Mako",   "Nomad", "Onyx",
};

UI::FinishListCell& AddFinishRow(Node& rows, int place) {
    Node& row = AddShape(rows, "row", TopStrip(0, 40), theme::kWell, {.radius = 6}).node();
    auto& cell = row.Add<UI::FinishListCell>();
    cell.place =
        AddLabel(row, "place", std::to_string(place), At(kMidLeft, {6, 0}, {40, 30}), theme::kHeading.Centered());
    cell.playerName = AddLabel(row, "playerName", "", At(kMidLeft, {58, 0}, {200, 30}), theme::kValue);
    cell.carName = AddLabel(row, "carName", "", At(kMidRight, {-16, 0}, {190, 30}), theme::kBody.RightAligned());
    return cell;
}

void AddFinishList(Node& parent, UI::FinishPlayerListController& list, RaceResults& results) {
    Node& card = AddPanel(parent, "finish_list", Sized({520, kCardHeight}), theme::kSheet);
    AddIcon(card, "timer", At(kTopLeft, {20, -20}, {30, 30}), theme::kAccent);
    results.total_time_text =
        AddLabel(card, "total_time_text", "", At(kTopLeft, {58, -14}, {200, 42}), theme::kTitle.Sized(30));
    results.race_reward_text = AddLabel(card, "race_reward_text", "", At(kTopRight, {-24, -14}, {230, 42}),
                                        theme::kTitle.Sized(30).Colored(theme::kGold).RightAligned());
    Node& rows = AddColumn(card, "rows", Fill(18, 18, 18, 70), 0, 7);
    for (int place = 1; place <= kRows; ++place) list.cells.emplace_back(AddFinishRow(rows, place));
}

void AddDoubleReward(Node& parent, Gameplay_UI& game) {
    Node& card = AddPanel(parent, "resultWindow", Sized({330, kCardHeight}), theme::kSheet);
    card.SetActive(false);
    AddShape(card, "rim", Fill(), theme::kGold.WithAlpha(0.6f), {.radius = theme::kRadius, .outline = 2});
    AddLabel(card, "title", "DOUBLE YOUR REWARD", TopStrip(16, 40, 18), theme::kHeading.Centered());

    RaceResults& results = game.results;
    auto& window = card.Add<RacingResultWindow>();
    results.resultWindow = window;
    window.reward =
        AddLabel(card, "reward", "", TopStrip(70, 34, 18), theme::kHeading.Sized(28).Centered().Colored(theme::kMuted));
    AddIcon(card, "keyboard_double_arrow_down", At(kTop, {0, -106}, {36, 36}), theme::kAccent);
    window.doubleReward = AddLabel(card, "doubleReward", "", TopStrip(144, 60, 18),
                                   theme::kTitle.Sized(54).Centered().Colored(theme::kGold));

    ui::Button& accept = AddButton(card, {"GetDoubleReward", [&results] { results.GetDoubleReward(); }}, "DOUBLE IT",
                                   "smart_display", BottomStrip(84, 56, 26), Look::kReward);
    game.hidePCobjects.emplace_back(accept.node());
    AddButton(card, {"CloseDoubleReward", [&results] { results.CloseDoubleReward(); }}, "SKIP", "close",
              BottomStrip(18, 56, 26), Look::kQuiet);
}

} // namespace

Node& AddResultScreen(Node& parent, Gameplay_UI& game) {
    Node& screen = AddModal(parent, "results");
    auto& list = game.node().Add<UI::FinishPlayerListController>();
    list.gameplayUi = game;
    list.list = screen;
    list.defaultCellColor = kWhite;
    list.playerCellColor = theme::kGold;
    list.names.names.assign(std::begin(kOpponents), std::end(kOpponents));

    RaceResults& results = game.results;
    results.finishPlayerListController = list;
    Node& cards = AddRow(screen, "cards", TopStrip(236, kCardHeight), 0.5f, 16);
    AddFinishList(cards, list, results);
    AddDoubleReward(cards, game);

    RaceDirector& race = game.race;
    Node& buttons = AddRow(screen, "buttons", TopStrip(620, 64), 0.5f, 18);
    results.try_again_button =
        AddButton(buttons, {"TyAgain", [&race] { race.TyAgain(); }}, "TRY AGAIN", "replay", Sized({250, 64})).node();
    ui::Button& ok = AddButton(buttons, {"EndRace", [&race] { race.EndRace(); }}, "CONTINUE", "arrow_forward",
                               Sized({290, 64}), Look::kPrimary);
    ok.shortcut = Key::kReturn;
    results.ok_button = ok.node();
    return screen;
}

} // namespace sidestreet::content::hud
