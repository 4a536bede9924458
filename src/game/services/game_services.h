#pragma once

#include "game/services/ads_service.h"
#include "game/services/freeze_services.h"
#include "game/services/remote_config_service.h"
#include "game/services/save_bridge.h"

namespace sidestreet {

/// The state behind the static service facades. It needs the engine and the platform to stand, and must itself
/// outlive every node.
class GameServices : public Tracked {
public:
    GameServices();

private:
    SaveBridge save_bridge_;
    Services::GameTimeScaleService time_scale_;
    Services::RemoteConfigService remote_config_;
    Services::AdsService ads_;
};

} // namespace sidestreet
