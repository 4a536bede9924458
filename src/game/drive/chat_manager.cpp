#include "game/drive/chat_manager.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/utf8.h"
#include "engine/input/input.h"
#include "engine/scene/node.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"
#include "engine/ui/text_field.h"
#include "game/car/car.h"
#include "game/common/player_name.h"
#include "game/common/save_keys.h"
#include "game/drive/room_players.h"
#include "game/services/save_bridge.h"
#include "platform/rooms/network_view.h"
#include "platform/rooms/rooms.h"

namespace sidestreet {

using platform::PlayerId;
using platform::Rooms;

namespace {

constexpr char kChatCall[] = "RPCSendMessage";
constexpr int kLongestMessage = 70; // 16-bit units, with the name
constexpr int kLogLines = 7;

std::string KeepLastLines(std::string log, std::string_view line) {
    log.append(line).push_back('\n');
    for (auto lines = std::ranges::count(log, '\n'); lines > kLogLines; --lines) log.erase(0, log.find('\n') + 1);
    return log;
}

} // namespace

bool FitsChatLog(std::string_view message) {
    // A break or a reversal inside a line would let one player write what looks like another's.
    return IsPlainText(message) && Utf16Length(message) <= kLongestMessage;
}

std::string AppendToChatLog(std::string log, std::string_view message) {
    return FitsChatLog(message) ? KeepLastLines(std::move(log), message) : log;
}

bool SpeaksAsItself(std::string_view line, std::string_view name) {
    // Within such a name a reader could not tell where the name ends and the words begin.
    if (name.empty() || name.find(": ") != std::string_view::npos || !line.starts_with(name)) return false;
    const std::string_view rest = line.substr(name.size());
    return rest.starts_with(": ") || rest == " has joined!" || rest == " has left!";
}

void ChatManager::OnCreate() {
    networkView = node().Require<platform::NetworkView>();
    networkView->HandleCallFrom(
        kChatCall, Guard([this](PlayerId sender, std::string_view message) { RPCSendMessage(message, sender); }));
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
    ShowWhatOthersSaid();
}

void ChatManager::Send() {
    if (!IsInputFieldNotEmpty()) return;
    const std::string words = WithoutControls(inputField->text()); // as pasted, it may hold breaks and tabs
    if (!words.empty()) Say(": " + words);
    ClearInputField();
}

void ChatManager::RPCSendMessage(std::string_view message, PlayerId sender) {
    if (sender == Rooms::LocalPlayer()) return SendMessageIntoChat(message);
    voices_.Hear(sender, message, Clock::RealNow());
    ShowWhatOthersSaid();
}

void ChatManager::ShowWhatOthersSaid() {
    const auto named = [](PlayerId sender) {
        const Car* car = CarOf(sender);
        return car && !car->player_name.empty();
    };
    for (const auto& [sender, line] : voices_.Ready(Clock::RealNow(), named)) {
        const std::string& name = CarOf(sender)->player_name;
        if (!FitsChatLog(line) || !SpeaksAsItself(line, name) || !voices_.Spend(sender, Clock::RealNow())) continue;
        // The mark that tells two of a name apart may take a line past the length that its sender was held to.
        chatLog->text =
            KeepLastLines(std::move(chatLog->text), ShownPlayerName(sender, name) + line.substr(name.size()));
    }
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
