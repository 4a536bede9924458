#pragma once

#include "engine/scene/node.h"

// What the drive's headers name without needing it whole.
namespace sidestreet {

class BigMapController;
class BossSystem;
class CAM;
class Car;
class ChatManager;
class Gameplay_UI;
class LevelManager;
class MapEvent;
class Mod_Manager;
class Race;
class RacingResultWindow;
class RateUsWindow;
class SinematicCameraController;
class TutorialManager;

namespace ui {
class Button;
class Group;
class Image;
class ScrollView;
class Text;
class WorldText;
} // namespace ui

namespace UI {
class FinishPlayerListController;
class MapEventUI;
} // namespace UI

namespace Levels {
class GameLevelContorller;
class GameLevelUI;
class LevelsSO;
struct Level;
} // namespace Levels

namespace CarTraficSystem {
class TrafficController;
}

} // namespace sidestreet
