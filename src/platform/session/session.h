#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace sidestreet::platform {

/// The run's sign-in with the engine's services, under the name of an environment such as "production".
class Session {
public:
    virtual ~Session() = default;
    virtual void Begin(std::string_view environment, std::function<void(bool succeeded)> done) = 0;
};

/// Every service runs on this machine, so there is nobody to sign in with.
class LocalSession final : public Session {
public:
    void Begin(std::string_view environment, std::function<void(bool succeeded)> done) override;
};

} // namespace sidestreet::platform
