#pragma once

#include <memory>
#include <optional>

namespace sidestreet {

/// Lets a routine wait for a service: hand the service `Receiver()`, then wait until the answer is true.
/// An answer that comes after the routine has given up, or ended, goes nowhere.
template <class T>
class Answer {
public:
    auto Receiver() const {
        return [value = value_](T answer = {}) { *value = std::move(answer); };
    }

    explicit operator bool() const { return value_->has_value(); }
    const T& operator*() const { return value_->value(); }

private:
    std::shared_ptr<std::optional<T>> value_ = std::make_shared<std::optional<T>>();
};

} // namespace sidestreet
