/*
 * Checks that OpenUrl hands an address unchanged to the desktop's opener and that the opener's
 * process is reaped after it ends.
 */
#include <gtest/gtest.h>

#include "engine/input/system_services.h"
#include "support/fake_opener.h"

namespace sidestreet {
namespace {

#if defined(__unix__) && !defined(__APPLE__)

TEST(OpenUrl, HandsTheAddressAsItIsToTheDesktopsOpenerWithoutWaitingOrLeavingAZombie) {
    const FakeOpener opener;
    // A shell would split or expand the space, semicolon and $(c), so they arrive whole only if
    // none reads them.
    const std::string address = "market://details?id=a b;$(c)&d";
    EXPECT_TRUE(OpenUrl(address));
    EXPECT_EQ(opener.AwaitAddress(), address);
    opener.LetGo();
    EXPECT_TRUE(opener.AwaitEndReaped());
}

#endif

} // namespace
} // namespace sidestreet
