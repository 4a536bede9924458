#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "game/drive/chat_voices.h"

namespace sidestreet {

namespace platform {
class NetworkView;
}
namespace ui {
class Text;
class TextField;
} // namespace ui

/// Whether `message` may go into the log: it is short, UTF-8 and plain text (with no line break, escape or reversal,
/// say).
bool FitsChatLog(std::string_view message);
/// The log after `message` has arrived: its last seven lines. A message that does not fit is dropped.
std::string AppendToChatLog(std::string log, std::string_view message);

/// Whether `line` may be shown as said by the player whose car carries `name`: that player's words after its name,
/// or the game's notice of its arrival or departure.
bool SpeaksAsItself(std::string_view line, std::string_view name);

/// The text chat of a room. Outside one it switches itself off.
class ChatManager final : public Component {
public:
    /// The number of its node's network view, the same in every game.
    static constexpr std::uint16_t kViewNumber = 1;

    void OnCreate() override;
    void OnStart() override;
    void OnStep() override;

    void Send();
    /// Another player's line is shown only as that player's own, and only while that player has not said too much.
    void RPCSendMessage(std::string_view message, platform::PlayerId sender);
    void SendMessageIntoChat(std::string_view message);
    /// This player is about to leave the room.
    void OnPlayerLeft();
    void ShowHideChat();

    void ClearInputField();
    bool IsInputFieldNotEmpty() const;

    bool isVisible = true;
    Handle<platform::NetworkView> networkView;

    // Set by the scene.
    Handle<Node> panel; // all that is drawn; apart from this node, which must listen while the HUD is hidden
    Handle<ui::Text> chatLog;
    Handle<ui::TextField> inputField;
    std::vector<Handle<Node>> objectsToHide;
    Handle<Node> hide_button; // its arrow

private:
    /// Sends the player's name followed by `words`.
    void Say(std::string_view words) const;
    void ShowWhatOthersSaid();
    void FollowRoom();

    ChatVoices voices_;
};

} // namespace sidestreet
