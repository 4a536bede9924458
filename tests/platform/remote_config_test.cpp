/*
 * Fetches a configuration over HTTP from a small server on loopback and checks which values come
 * to count. Fetch builds a new config with known defaults and a limit of 1000 bytes, then runs
 * engine frames until the callback reports. Served values stay hidden until Activate, and a failed
 * fetch leaves the defaults in force.
 */
#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gmock/gmock.h>

#include "engine/engine.h"
#include "platform/remote_config/url_remote_config.h"
#include "support/log_capture.h"

namespace sidestreet::platform {
namespace {

using namespace std::chrono_literals;

/// Gives one request on loopback a fixed reply; with an empty one it keeps the caller waiting.
class HttpServer {
public:
    explicit HttpServer(std::string reply) : socket_(socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        if (bind(socket_, generic, size) || listen(socket_, 1) || getsockname(socket_, generic, &size)) {
            throw std::runtime_error("cannot listen");
        }
        url = fmt::format("http://127.0.0.1:{}/config.json", ntohs(address.sin_port));
        // Without a thread nobody accepts, but the listening socket still takes the connection, so
        // the caller waits for an answer.
        if (reply.empty()) return;
        thread_ = std::jthread([this, reply] {
            const int client = accept(socket_, nullptr, nullptr);
            char request[4096];
            if (recv(client, request, sizeof request, 0) > 0) send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
            close(client);
        });
    }
    ~HttpServer() {
        // The shutdown wakes an accept that is still waiting, and assigning an empty thread joins
        // the old one, so the socket is closed only once nobody uses it.
        shutdown(socket_, SHUT_RDWR);
        thread_ = {};
        close(socket_);
    }

    std::string url;

private:
    int socket_;
    std::jthread thread_;
};

std::string Ok(const std::string& body) {
    return "HTTP/1.0 200 OK\r\n\r\n" + body;
}

class RemoteConfigTest : public testing::Test {
protected:
    RemoteConfigTest() { setenv("no_proxy", "127.0.0.1", 1); }

    /// Returns the failure, if any.
    std::optional<std::string> Fetch(const std::string& url, std::chrono::milliseconds patience = 10s) {
        config.emplace(UrlRemoteConfig::Settings{.url = url, .limits = {.bytes = 1000, .time = patience}});
        config->InstallDefaults({{"text", "default"}, {"number", 7}, {"other", 8}, {"whole", 120}, {"flag", 0}}, [] {});
        bool done = false;
        std::optional<std::string> failure;
        config->Fetch(0s, [&](const auto& result) {
            done = true;
            failure = result;
        });
        EXPECT_FALSE(done);
        // The callback writes to locals of this call, so the loop may not end before it has come.
        for (frames = 0; !done; ++frames) {
            engine.Frame(1.0 / 60);
            std::this_thread::sleep_for(1ms);
        }
        return failure;
    }

    Engine engine;
    std::optional<UrlRemoteConfig> config;
    int frames = 0;
};

TEST_F(RemoteConfigTest, FetchedValuesCountOnceActivatedUnlessTheirTypeIsWrong) {
    const LogCapture log;
    const HttpServer server(Ok(R"({"text": "served", "number": 5000000000, "other": "8", "list": [1], "real": 1.5,
                                   "whole": 30.0, "flag": true, "huge": 1e19})"));
    EXPECT_EQ(Fetch(server.url), std::nullopt);
    EXPECT_EQ(config->Text("text"), "default");

    config->Activate([] {});
    EXPECT_EQ(config->Text("text"), "served");
    EXPECT_EQ(config->Integer("number"), 5'000'000'000);
    // The default is 8 too, so only the log count below shows that the string was turned down.
    EXPECT_EQ(config->Integer("other"), 8);
    EXPECT_EQ(config->Integer("real"), 0);
    EXPECT_EQ(config->Integer("whole"), 30);
    EXPECT_EQ(config->Integer("flag"), 1);
    EXPECT_EQ(config->Integer("huge"), 0);
    // `other`, `list`, `real` and `huge`: a string, an array, a fraction, and a number above the
    // signed 64-bit limit of about 9.2e18.
    EXPECT_EQ(log.Count("wrong type"), 4);
}

TEST_F(RemoteConfigTest, ABadAnswerFailsAndLeavesTheDefaults) {
    // In turn: JSON cut short, JSON that is no object, a body over the 1000 bytes, an error status
    // with a good body, and a redirect to a local file.
    for (const std::string& reply : {Ok("{\"text\": "), Ok("[1]"), Ok("{\"text\": \"" + std::string(2000, 'x') + "\"}"),
                                     std::string("HTTP/1.0 404 Not Found\r\n\r\n{\"text\": \"lost\"}"),
                                     std::string("HTTP/1.0 302 Found\r\nLocation: file:///etc/passwd\r\n\r\n")}) {
        const HttpServer server(reply);
        EXPECT_NE(Fetch(server.url), std::nullopt) << reply;
        config->Activate([] {});
        EXPECT_EQ(config->Text("text"), "default");
    }
    for (const char* url :
         {"http://127.0.0.1:1/", "file:///no/such/file", "file:///dev/zero", "ftp://127.0.0.1/", "%"}) {
        EXPECT_NE(Fetch(url), std::nullopt) << url;
    }
}

TEST_F(RemoteConfigTest, FramesGoOnWhileASilentServerRunsOutOfTime) {
    const HttpServer server("");
    EXPECT_NE(Fetch(server.url, 500ms), std::nullopt);
    // A fetch that blocked its frame for the 500 ms would leave the count at one or two.
    EXPECT_GT(frames, 3);
}

} // namespace
} // namespace sidestreet::platform
