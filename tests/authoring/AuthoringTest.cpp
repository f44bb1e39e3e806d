/*
 * Downloads text from throwaway loopback servers to check which answers a web load accepts, and
 * measures how far an animation carries its node. A server listens on a port of its own and
 * publishes a URL. The fixture's fetch starts a load on that URL and steps the shared world until
 * either the callback or the log has delivered a line.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

#include "authoring/Shortcuts.h"
#include "authoring/WebLoad.h"
#include "engine/scene/World.h"
#include "support/TestMain.h"

namespace {

// Answers one request on the loopback address.
class OneShotServer {
public:
    explicit OneShotServer(const std::string& response) : listener(socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t length = sizeof address;
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        EXPECT_EQ(bind(listener, generic, length) | listen(listener, 1) | getsockname(listener, generic, &length), 0);
        // The port was left zero, so the system picked a free one; getsockname wrote it back into
        // address.
        url = fmt::format("http://127.0.0.1:{}/table", ntohs(address.sin_port));
        // The response is captured by value because the thread outlives the constructor's
        // argument.
        serving = std::thread([this, response] {
            const int client = accept(listener, nullptr, nullptr);
            char request[2048];
            // MSG_NOSIGNAL makes a write to a closed connection an error instead of a signal that
            // would end the whole test run.
            if (recv(client, request, sizeof request, 0) > 0)
                send(client, response.data(), response.size(), MSG_NOSIGNAL);
            close(client);
        });
    }

    ~OneShotServer() {
        // Wakes an accept that is still waiting, or the join would hang when nobody asked for the
        // URL. The descriptor is closed only after the join, while no thread uses it.
        shutdown(listener, SHUT_RDWR);
        serving.join();
        close(listener);
    }

    std::string url;

private:
    int listener;
    std::thread serving;
};

class Authoring : public testing::Test {
protected:
    // The text, or what was logged in its place.
    std::string Fetch(const std::string& url) {
        setenv("no_proxy", "127.0.0.1", 1);
        LogCapture log;
        const Ref<WebLoad> host = Node::Create("tool")->Add<WebLoad>();
        host->StartTask(WebLoad::LoadDown(
            url, "!", {host, [&](std::string text, std::string tag) { log.lines.push_back(text + tag); }}));
        while (log.lines.empty()) {
            std::this_thread::yield();
            world.Step(0.02f);
        }
        return log.lines.front();
    }

    engine::World world;
};

TEST_F(Authoring, TheWebIsReadOverHttpAndNothingElse) {
    const TempFolder folder;
    WebLoad::Save("private", folder.path / "secret");
    const std::string file = "file://" + (folder.path / "secret").string();

    // The temporary server lives until the end of the full expression, so it is still serving
    // while Fetch runs.
    EXPECT_EQ(Fetch(OneShotServer("HTTP/1.0 200 OK\r\n\r\n葫芦").url), "葫芦!");
    EXPECT_TRUE(Fetch(OneShotServer("HTTP/1.0 404 Not Found\r\n\r\nlost").url).starts_with("GET "));
    // The redirect names a file that exists, so following it would yield "private" and not a
    // logged line.
    EXPECT_TRUE(Fetch(OneShotServer("HTTP/1.0 302 Found\r\nLocation: " + file + "\r\n\r\n").url).starts_with("GET "));
    EXPECT_TRUE(Fetch(file).starts_with("GET "));
    EXPECT_EQ(WebLoad::Load(folder.path / "secret"), "private");
}

TEST_F(Authoring, EachHopIsHalfAsLongAsTheLast) {
    const Ref<Node> item = Node::Create("item");
    const Ref<ShortcutTestAnim> anim = item->Add<ShortcutTestAnim>();
    anim->Items = {item};
    anim->OnStart();
    for (int i = 0; i < 3; ++i) world.Step(0.1f);
    const Vec2 firstHop = item->Position();
    world.Run(1);
    // Three hops make 1 + 1/2 + 1/4 = 1.75 times the first.
    EXPECT_LT(glm::distance(item->Position(), firstHop * 1.75f), 1e-3f);
}

}  // namespace
