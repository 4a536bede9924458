#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/handle.h"

namespace sidestreet::platform {

class Store {
public:
    virtual ~Store() = default;
    /// `done` runs exactly once, whatever comes of the request.
    virtual void Request(const std::string& product_id, std::function<void(bool purchased)> done) = 0;
};

/// Shows the player a product with a confirm and a cancel button.
class StoreSheet {
public:
    virtual ~StoreSheet() = default;
    /// Calls `answer` once, and takes the sheet down.
    virtual void Ask(const std::string& product_id, std::function<void(bool confirmed)> answer) = 0;
};

/// A store that takes no money: a confirmed sheet is a completed purchase. It serves one request at a time.
class FreeStore final : public Store, public Tracked {
public:
    explicit FreeStore(std::unique_ptr<StoreSheet> sheet) : sheet_(std::move(sheet)) {}
    void Request(const std::string& product_id, std::function<void(bool purchased)> done) override;

private:
    std::unique_ptr<StoreSheet> sheet_;
    bool asking_ = false;
};

} // namespace sidestreet::platform
