/*
 * Builds the chat panel of the driving screen and the notice that shows when the connection is
 * lost. AddChat creates the ChatManager on a node of its own under the game, then builds the
 * widgets and hands them to it, while buttons call back into it. Both functions use kChatPlace, so
 * the notice takes the chat's spot.
 */
#include "content/hud/screens.h"
#include "game/drive/chat_manager.h"
#include "platform/rooms/network_view.h"

namespace sidestreet::content::hud {

namespace {

const Place kChatPlace = At(kTopLeft, {theme::kMargin, -280}, {340, 230});

} // namespace

void AddChat(Node& parent, Gameplay_UI& game) {
    // kColumn is a button and its gap, the room the text field leaves for the button at either
    // end.
    constexpr float kGap = 6, kButton = theme::kTouch, kColumn = kButton + kGap;

    Node& listener = AddRect(game.node(), "ChatManager");
    listener.Add<platform::NetworkView>(ChatManager::kViewNumber);
    auto& chat = listener.Add<ChatManager>();
    game.chatManager = chat;

    Node& panel = AddRect(parent, "chat", kChatPlace);
    chat.panel = panel;

    Node& log = AddPanel(panel, "log", Fill(0, kColumn, 0, 0), theme::kPanel.WithAlpha(0.6f));
    const ui::TextStyle style = theme::kBody.Sized(16).Colored(kWhite).TopAligned().Shadowed();
    chat.chatLog = AddLabel(log, "chatLog", "", Fill(12, 0, 12, 8), style);

    chat.inputField = AddTextField(panel, "inputField", "Say something", BottomStrip(0, kButton, kColumn));
    chat.inputField->max_length = 100;
    const Action send{"Send", [&chat] { chat.Send(); }};
    Node& send_button = AddIconButton(panel, send, "send", At(kBottomRight, {}, Vec2{kButton})).node();
    // The toggle button is left out, since it has to stay to bring the chat back.
    chat.objectsToHide = {log, chat.inputField->node(), send_button};

    const Action toggle{"ShowHideChat", [&chat] { chat.ShowHideChat(); }};
    // The manager is given the icon inside the button, not the button itself.
    chat.hide_button =
        AddIconButton(panel, toggle, "chevron_left", At(kBottomLeft, {}, Vec2{kButton})).node().At("icon");
}

void AddConnectionNotice(Node& parent, Gameplay_UI& game) {
    Node& card = AddPanel(parent, "connection_lost", kChatPlace, theme::kPanel.WithAlpha(0.92f));
    game.flow.connection_lost = card;
    // Starts hidden; the game's flow holds the card to show it later.
    card.SetActive(false);
    AddIcon(card, "cloud_off", At(kTopLeft, {18, -16}, {40, 40}), theme::kBad);
    AddLabel(card, "connection_lost_headline", "CONNECTION LOST", At(kTopLeft, {68, -18}, {256, 36}), theme::kHeading);
    AddLabel(card, "connection_lost_advice", "The room's server has stopped answering. You drive on alone.",
             Fill(20, 86, 20, 66), theme::kBody.Sized(18));
    AddButton(card, {"BackToMenu", [&game] { game.BackToMenu(); }}, "GARAGE", "garage", BottomStrip(16, 56, 16),
              Look::kPrimary);
}

} // namespace sidestreet::content::hud
