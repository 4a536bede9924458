/*
 * Carries unpaid use from closed connections over to new ones from the same address. Close adds
 * what an account owes to the address's debt, and Open moves as much of it as one reserve holds
 * into the new account. Debts are refilled to the current time before they are changed or
 * compared.
 */
#include "platform/rooms/address_ledger.h"

#include <algorithm>

namespace sidestreet::platform {

void AddressLedger::Close(std::uint32_t address, const Account& account, std::chrono::milliseconds now) {
    if (account.Clear()) return;
    auto found = debts_.find(address);
    if (found == debts_.end()) {
        if (debts_.size() >= kMaxAddresses) {
            // The owed shares of both reserves are added: 300 of 600 messages and no bytes count
            // as 0.5.
            const auto least = std::ranges::min_element(debts_, {}, [&](auto& debt) {
                debt.second.Refill(now);
                return debt.second.bytes.Owed() / debt.second.bytes.reserve() +
                       debt.second.messages.Owed() / debt.second.messages.reserve();
            });
            debts_.erase(least);
        }
        found = debts_.emplace(address, Account{.refilled_at = now}).first;
    }
    Account& debt = found->second;
    debt.Refill(now);
    debt.messages.Owe(std::max(account.messages.Owed(), 0.0f));
    debt.bytes.Owe(std::max(account.bytes.Owed(), 0.0f));
}

Account AddressLedger::Open(std::uint32_t address, std::chrono::milliseconds now) {
    Account account{.refilled_at = now};
    const auto found = debts_.find(address);
    if (found == debts_.end()) return account;

    Account& debt = found->second;
    debt.Refill(now);
    const auto take = [](Allowance& from, Allowance& to) {
        // From a debt of 900 messages a new connection takes 600 and leaves 300.
        const float taken = std::clamp(from.Owed(), 0.0f, to.reserve());
        to.Owe(taken);
        from.Owe(-taken);
    };
    take(debt.messages, account.messages);
    take(debt.bytes, account.bytes);
    if (debt.Clear()) debts_.erase(found);
    return account;
}

} // namespace sidestreet::platform
