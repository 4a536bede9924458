#pragma once

#include "engine/render/driver_model.h"

namespace sidestreet {

/// `sidestreet-shaders`, from the program's own folder, translating the shaders of the way from the launch screen to
/// the city for a window like `model`. Where it is missing or cannot start, nothing runs.
class WarmUpProcess {
public:
    explicit WarmUpProcess(const DriverModel& model);
    WarmUpProcess(const WarmUpProcess&) = delete;
    WarmUpProcess& operator=(const WarmUpProcess&) = delete;
    /// Ends it, if it still runs.
    ~WarmUpProcess();

    /// Takes note of its end, without waiting for it.
    void Poll();
    /// Returns once it has ended.
    void Await();

private:
    int id_ = 0; // 0 once it has ended
};

} // namespace sidestreet
