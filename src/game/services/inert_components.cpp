/*
 * Lets each placeholder component claim its place as the single instance, and finds it again by
 * searching the world at each call.
 */
#include "game/services/inert_components.h"

#include "engine/core/log.h"
#include "engine/core/text_format.h"
#include "game/services/single_instance.h"

namespace sidestreet {

NXScript* NXScript::Intance() {
    return World::Find<NXScript>();
}

// Only writes to the log, at error level; nothing is set up.
void NXScript::Initialize() {
    Log::Error("!!! Start Initialize NXScript !!!");
}

void NXScript::OnCreate() {
    // Of the three components that make a claim here, only this one asks to outlive its scene.
    if (ClaimSingleInstance(*this)) node().KeepAcrossScenes();
}

NotificationsControllerSingleton* NotificationsControllerSingleton::Instance() {
    return World::Find<NotificationsControllerSingleton>();
}

void NotificationsControllerSingleton::OnStart() {
    ClaimSingleInstance(*this);
}

PushNotificationsSingleton* PushNotificationsSingleton::Instance() {
    return World::Find<PushNotificationsSingleton>();
}

// The answer is logged and not stored.
void PushNotificationsSingleton::OnPermissionAnswered(bool accepted) {
    Log::Info("Push notifications accepted: {}", FormatBool(accepted));
}

void PushNotificationsSingleton::OnStart() {
    if (ClaimSingleInstance(*this)) Initialize();
}

} // namespace sidestreet
