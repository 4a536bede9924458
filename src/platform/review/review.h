#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace sidestreet::platform {

using ReviewToken = std::string;

/// The store's in-app review: ask for a flow, then launch it with the token.
class ReviewClient {
public:
    virtual ~ReviewClient() = default;
    /// `done` gets no token when the request fails.
    virtual void RequestFlow(std::function<void(std::optional<ReviewToken>)> done) = 0;
    virtual void LaunchFlow(const ReviewToken& token, std::function<void(bool succeeded)> done) = 0;
};

/// The two ways to a rating.
class Review {
public:
    virtual ~Review() = default;
    /// Throws std::runtime_error where there is no in-app review.
    virtual std::unique_ptr<ReviewClient> CreateClient() = 0;
    /// Hands the address over and returns at once; whether anything shows it is not known.
    virtual void OpenStorePage(const std::string& address) = 0;
};

/// A computer has no in-app review; the system opens the store page with whatever handles its address.
class DesktopReview final : public Review {
public:
    std::unique_ptr<ReviewClient> CreateClient() override;
    void OpenStorePage(const std::string& address) override;
};

} // namespace sidestreet::platform
