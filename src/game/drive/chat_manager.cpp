#include "game/drive/chat_manager.h"

#include "engine/core/log.h"
#include "engine/core/utf8.h"
#include "engine/input/input.h"
#include "engine/scene/node.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"
#include "engine/ui/text_field.h"
#include "game/common/player_name.h"
#include "game/common/save_keys.h"
#include "game/services/save_bridge.h"
#include "platform/rooms/network_view.h"
#include "platform/rooms/rooms.h"

namespace sidestreet {

using platform::Rooms;

namespace {

constexpr char kChatCall[] = "RPCSendMessage";
constexpr int kLongestMessage = 70; // 16-bit units, with the name
constexpr int kLogLines = 7;

} // namespace

std::string AppendToChatLog(std::string log, std::string_view message) {
    // A break or a reversal inside a line would let one player write what looks like another's.
    if (!IsPlainText(message) || Utf16Length(message) > kLongestMessage) return log;
    log.append(message).push_back('\n');
    for (auto lines = std::ranges::count(log, '\n'); lines > kLogLines; --lines) log.erase(0, log.find('\n') + 1);
    return log;
}

void ChatManager::OnCreate() {
    networkView = node().Require<platform::NetworkView>();
    networkView->HandleCall(kChatCall, Guard([this](std::string_view message) { RPCSendMessage(message); }));
    if (Rooms::InRoom()) Rooms::Events().disconnected.Add(*this, [this](std::string_view) { FollowRoom(); });
    FollowRoom();
}

void ChatManager::OnStart() {
    chatLog->style.markup = false;
    ClearInputField();
    chatLog->text.clear();
    Say(" has joined!");
}

void ChatManager::OnStep() {
    if (Input::KeyHeld(Key::kReturn)) Send();
}

void ChatManager::Send() {
    if (!IsInputFieldNotEmpty()) return;
    const std::string words = WithoutControls(inputField->text()); // as pasted, it may hold breaks and tabs
    if (!words.empty()) Say(": " + words);
    ClearInputField();
}

void ChatManager::SendMessageIntoChat(std::string_view message) {
    chatLog->text = AppendToChatLog(std::move(chatLog->text), message);
}

void ChatManager::OnPlayerLeft() {
    if (!Rooms::InRoom()) return;
    Log::Info("Player Left The game");
    Say(" has left!");
}

void ChatManager::ShowHideChat() {
    isVisible = !isVisible;
    ui::SetRotation(*hide_button, isVisible ? 0 : 180);
    for (const Handle<Node>& object : objectsToHide) object->SetActive(isVisible);
}

void ChatManager::ClearInputField() {
    inputField->SetText({});
}

bool ChatManager::IsInputFieldNotEmpty() const {
    return !inputField->text().empty();
}

void ChatManager::Say(std::string_view words) const {
    const std::string line = WithoutControls(SavedPlayerName().append(words));
    networkView->Call(kChatCall, platform::Receivers::Everybody(), line);
}

void ChatManager::FollowRoom() {
    panel->SetActive(Rooms::InRoom());
    node().SetActive(Rooms::InRoom());
}

} // namespace sidestreet
