#pragma once

#include <chrono>
#include <cstdint>
#include <unordered_map>

#include "platform/rooms/allowance.h"

namespace sidestreet::platform {

/// What the connections from each IPv4 address have spent and not yet earned back. A new connection takes that over,
/// so that reconnecting never renews an allowance: an address earns it back at one connection's rate.
class AddressLedger {
public:
    /// A connection from `address` has ended with `account` as it stands.
    void Close(std::uint32_t address, const Account& account, std::chrono::milliseconds now);

    /// The account of a new connection from `address`: it owes what the address owes, up to a whole reserve.
    Account Open(std::uint32_t address, std::chrono::milliseconds now);

    size_t size() const { return debts_.size(); }

    // More addresses than this in debt at once, and those that owe least are forgiven.
    static constexpr size_t kMaxAddresses = 4096;

private:
    std::unordered_map<std::uint32_t, Account> debts_;
};

} // namespace sidestreet::platform
