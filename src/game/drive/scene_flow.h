#pragma once

#include <string_view>

#include "game/drive/fwd.h"

namespace sidestreet {

/// The loading overlay and the ways out of the scene, the end of a test drive among them, and the word that the room
/// is lost.
class SceneFlow {
public:
    static constexpr float kTestDriveSeconds = 120;

    explicit SceneFlow(Gameplay_UI& game) : game_(game) {}

    static bool InTestDrive();

    void BackToMenu();
    void ReloadScene();
    /// Reloads without the overlay, and without leaving a room.
    void Restart();
    /// `name` must outlive the routine.
    Routine LoadScene(std::string_view name);

    /// In a room: when the server is lost, the player drives on alone, and is told so and offered the garage.
    void WatchConnection();

    /// Shows the overlay for that long, in place of any earlier time.
    void ShowLoadingFor(float seconds);
    Routine close_loading(float time);

    void Step();

    // Set by the scene.
    Handle<Node> global_loading;
    Handle<Node> global_loading_icon;
    Handle<Node> connection_lost;

    float testDriveTime = 0; // s

private:
    void BeginLeaving();
    void ShowLoading();
    void TestDriveInfo();

    Gameplay_UI& game_;
    RoutineId closing_{};
    bool test_drive_over_ = false;
    bool leaving_ = false; // leaving also leaves the room, which is no loss to tell of
};

} // namespace sidestreet
