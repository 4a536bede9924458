/*
 * Builds the online page: a panel with the open rooms on the left, and a button at the bottom
 * right that creates one. The list, the player count and the two notices are left in menu.lobby
 * for it to fill and switch. The button holds the lobby by reference, so the lobby must outlive
 * the page.
 */
#include "content/garage/screens/screens.h"

namespace sidestreet::content {
namespace {

using namespace widgets;

constexpr float kListWidth = 400;
constexpr float kPadding = 14;

void AddRowTemplate(Node& list) {
    // The lobby names each copy after its room, and binds it.
    Node& row = AddCard(list, {"JoinRoom", [] {}}, Sized({kListWidth - 2 * kPadding, 68})).node();
    AddIcon(row, "directions_car", At(kMidLeft, {16, 0}, {34, 34}), theme::kCool);
    // These labels get their text at run time. With markup off, characters that look like tags are
    // shown as written.
    AddLabel(row, "name", "", At(kMidLeft, {64, 11}, {180, 30}), theme::kValue).style.markup = false;
    AddLabel(row, "game_mode", "", At(kMidLeft, {64, -15}, {180, 20}), theme::kCaption).style.markup = false;
    AddLabel(row, "players", "", At(kMidRight, {-46, 0}, {76, 30}), theme::kHeading.RightAligned());
    AddIcon(row, "chevron_right", At(kMidRight, {-12, 0}, {32, 32}), theme::kAccent);
    // Switched off, the template does not appear in the list as an empty room.
    row.SetActive(false);
}

Node& AddNotice(Node& panel, std::string name, std::string_view icon, std::string headline, std::string advice) {
    // Both notices are centred on the same spot of the panel and would cover each other if shown
    // together, so each starts hidden.
    Node& notice = AddHidden(panel, std::move(name));
    AddIcon(notice, icon, At(kCenter, {0, 56}, {72, 72}), theme::kMuted);
    AddLabel(notice, "headline", std::move(headline), At(kCenter, {0, -6}, {360, 34}), theme::kHeading.Centered());
    AddLabel(notice, "advice", std::move(advice), At(kCenter, {0, -44}, {360, 30}), theme::kBody.Sized(18).Centered());
    return notice;
}

} // namespace

void AddLobbyScreen(Node& canvas, Menu& menu) {
    OnlineLobby& lobby = menu.lobby;
    Node& page = AddScreen(canvas, "Online", "ONLINE", menu);
    menu.Online = page;

    // Standing on the bottom margin, the panel reaches up to exactly kUnderHeader below the top of
    // a canvas 720 high.
    const Place side = At(kBottomLeft, Vec2{theme::kMargin}, {kListWidth, 720 - kUnderHeader - theme::kMargin});
    Node& panel = AddPanel(page, "rooms", side, theme::kSheet);
    AddLabel(panel, "caption", "OPEN ROOMS", At(kTopLeft, {20, -14}, {180, 32}), theme::kHeading);
    AddLabel(panel, "caption", "PLAYERS", At(kTopRight, {-80, -14}, {100, 32}), theme::kCaption.RightAligned());
    lobby.players_online = AddLabel(panel, "players_online", "0", At(kTopRight, {-20, -14}, {56, 32}),
                                    theme::kHeading.Centered().Colored(theme::kGood));

    // The captions reach 14 + 32 = 46 down, so the top inset of 60 leaves the same 14 of padding
    // above the list.
    const Place under_caption = Fill(kPadding, kPadding, kPadding, 60);
    lobby.online_room_list = AddScrollList(panel, "online_room_list", under_caption, ui::Axis::kVertical, 8).content;
    AddRowTemplate(*lobby.online_room_list);
    lobby.no_rooms_notice =
        AddNotice(panel, "no_rooms", "groups", "NO ROOMS YET", "Open one, and others can join you.");
    lobby.offline_notice = AddNotice(panel, "offline", "cloud_off", "NOT CONNECTED", "Go back and try again.");

    const Place corner = At(kBottomRight, {-theme::kMargin, theme::kMargin}, {300, 76});
    AddButton(page, {"CreateRoom", [&lobby] { lobby.CreateRoom(); }}, "CREATE ROOM", "add_circle", corner,
              Look::kPrimary);
}

} // namespace sidestreet::content
