#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace sidestreet {

namespace platform {
class NetworkView;
}
namespace ui {
class Text;
class TextField;
} // namespace ui

/// The log after `message` has arrived: its last seven lines. A message that is too long, not UTF-8 or not plain text
/// (with a line break, an escape or a reversal, say) is dropped.
std::string AppendToChatLog(std::string log, std::string_view message);

/// The text chat of a room. Outside one it switches itself off.
class ChatManager final : public Component {
public:
    /// The number of its node's network view, the same in every game.
    static constexpr std::uint16_t kViewNumber = 1;

    void OnCreate() override;
    void OnStart() override;
    void OnStep() override;

    void Send();
    void RPCSendMessage(std::string_view message) { SendMessageIntoChat(message); }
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
    void FollowRoom();
};

} // namespace sidestreet
