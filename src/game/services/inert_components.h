#pragma once

#include <string_view>

#include "engine/scene/component.h"

// Places held for services that this edition does not have. Each keeps its first instance and does nothing else.
namespace sidestreet {

class NXScript : public Component {
public:
    static NXScript* Intance();
    static void Initialize();

    void OnCreate() override;
};

class NotificationsControllerSingleton : public Component {
public:
    static NotificationsControllerSingleton* Instance();

    void OnStart() override;
};

class PushNotificationsSingleton : public Component {
public:
    static constexpr std::string_view kApplicationId = "sidestreet";

    static PushNotificationsSingleton* Instance();
    void Initialize() {}
    void OnPermissionAnswered(bool accepted);

    void OnStart() override;
};

class UITools : public Component {};

} // namespace sidestreet
