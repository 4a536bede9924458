/*
 * Checks the encoding of room messages and the parsing of server addresses, with no connection
 * involved. A shared helper takes the samples of both directions through Encode and back and
 * requires that nothing but the exact length decodes. The other tests pin the byte layout of one
 * call, the limits that decoding enforces, and the host:port forms that are accepted.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/rooms/samples.h"
#include "platform/rooms/transport.h"

namespace sidestreet::platform::protocol {
namespace {

template <class Message>
void ExpectOnlyTheWholeMessageDecodes(const std::vector<Message>& samples, auto decode) {
    // A message type added without a sample fails here, as the list must be as long as the
    // variant.
    ASSERT_EQ(samples.size(), std::variant_size_v<Message>);
    for (const Message& sample : samples) {
        Bytes bytes = Encode(sample);
        // Comparing the encoded bytes spares the message types an operator==.
        EXPECT_EQ(Encode(decode(bytes).value()), bytes) << sample.index();
        for (size_t size = 0; size < bytes.size(); ++size) EXPECT_FALSE(decode(std::span(bytes).first(size)));
        bytes.push_back(0);
        EXPECT_FALSE(decode(bytes)) << sample.index();
    }
}

TEST(RoomProtocol, EveryMessageComesBackWholeOrNotAtAll) {
    ExpectOnlyTheWholeMessageDecodes(SampleRequests(), DecodeToServer);
    ExpectOnlyTheWholeMessageDecodes(SampleAnswers(), DecodeToClient);
}

TEST(RoomProtocol, KeepsItsWireForm) {
    // The tag is 8, the audience 1 and the target 0 in four bytes. The view's owner 0x0102 goes
    // out low byte first as 2, 1, 0, 0 and its number as 3, 0. Each text follows its length in two
    // bytes, so "Hi" becomes 2, 0, 'H', 'i'.
    EXPECT_EQ(Encode(Call{Audience::kEverybody, 0, {0x0102, 3}, "Hi", "!"}),
              (Bytes{8, 1, 0, 0, 0, 0, 2, 1, 0, 0, 3, 0, 2, 0, 'H', 'i', 1, 0, '!'}));
}

TEST(RoomProtocol, RefusesValuesOutOfBounds) {
    const ToServer bad[] = {
        JoinRoom{std::string(kMaxName + 1, 'a')},
        JoinRoom{"two\nlines"},
        JoinRoom{"cut \xe2\x82"},
        JoinRoom{"overlong \xc0\xaf"},
        JoinRoom{"surrogate \xed\xa0\x80"},
        CreateRoom{"room", {20, {}, {"a", "b", "c", "d", "e"}}},
        Spawn{1, "Cars/Pip", {0, INFINITY, 0}},
        State{1, 0, {{NAN}, 1}},
        Call{static_cast<Audience>(3)},
        Call{.argument = std::string(kMaxArgument + 1, 'a')},
    };
    for (const ToServer& message : bad) EXPECT_FALSE(DecodeToServer(Encode(message))) << &message - bad;
    EXPECT_FALSE(DecodeToServer(Bytes{200}));
    // Characters of four, three and two bytes in UTF-8 pass, so the refusals above concern broken
    // sequences and not everything beyond ASCII.
    EXPECT_TRUE(DecodeToServer(Encode(JoinRoom{"🚗 車 é"})));
}

TEST(RoomProtocol, ReadsServerAddresses) {
    EXPECT_EQ(ServerAddress::Parse("example.org:4000")->host, "example.org");
    EXPECT_EQ(ServerAddress::Parse("10.0.0.1:65535")->port, 65535);
    EXPECT_EQ(ServerAddress::Parse("localhost.:47621")->host, "localhost.");
    EXPECT_EQ(ServerAddress::Parse("192.168.0.7:47621")->host, "192.168.0.7");
    // The rooms are IPv4 only, so nothing that needs IPv6 or holds a second port can be reached.
    for (const char* bad : {"",
                            "host",
                            ":80",
                            "host:",
                            "host:0",
                            "host:65536",
                            "host:-1",
                            "host:80x",
                            "127.0.0.1:1:2",
                            "[::1]:47621",
                            "::1:47621",
                            "[::ffff:127.0.0.1]:80",
                            "fe80::1%lo:80",
                            "a b:80",
                            "host/x:80",
                            "-host:80",
                            "host..org:80",
                            ".org:80",
                            "256.0.0.1:80",
                            "1.2.3:80",
                            "1.2.3.4.5:80"}) {
        EXPECT_FALSE(ServerAddress::Parse(bad)) << bad;
    }
}

} // namespace
} // namespace sidestreet::platform::protocol
