/*
 * Tests the desktop platform layer: its folders and locale, the links it opens and its HTTP
 * requests. The folder and link tests construct `Desktop` themselves, because each needs its own
 * options or environment, and reach the device through `Get<Device>()`. The HTTP tests share the
 * fixture's `Desktop` and a loopback server. An answer reaches the callback only when a frame
 * runs, which is why `Fetch` waits for the workers and then runs one.
 */
#include "support/DesktopTest.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <thread>

#include "engine/resources/Resources.h"
#include "platform/Files.h"
#include "support/LoopbackServer.h"

namespace platform {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(DesktopFolders, AFolderInUseOrUnwritableIsRefused) {
    const test::TemporaryFolder folder;
    const DeviceOptions options = test::TestDevice(folder);
    {
        const Desktop first(options);
        EXPECT_THAT([&] { Desktop{options}; }, ThrowsMessage<std::runtime_error>(HasSubstr("in use")));
    }
    // `first` went out of scope above and gave up its hold, so the same folder opens again.
    EXPECT_NO_THROW(Desktop{options});

    // A plain file stands where the parent folder would have to be, so `file/data` cannot be
    // created whatever rights the user has.
    ReplaceFile(folder.Path() / "file", "");
    EXPECT_THAT([&] { Desktop({.DataDir = folder.Path() / "file/data"}); },
                ThrowsMessage<std::runtime_error>(HasSubstr("cannot write")));
}

TEST(DesktopFolders, TheEnvironmentGivesFoldersLocaleAndRegion) {
    const test::TemporaryFolder home;
    ::setenv("HOME", home.Path().c_str(), 1);
    ::setenv("XDG_DATA_HOME", (home.Path() / "data").c_str(), 1);
    ::unsetenv("XDG_CACHE_HOME");
    // Only a region known to lie outside gives false: `es_MX` does, while `ja` and `C.UTF-8`,
    // which name no region, count as EU.
    const struct {
        const char *environment, *locale;
        bool eu;
    } cases[] = {{"es_ES.UTF-8", "es_ES", true},
                 {"es_MX", "es_MX", false},
                 {"de_DE@euro", "de_DE", true},
                 {"C.UTF-8", "", true},
                 {"ja", "ja", true}};
    for (const auto& [environment, locale, eu] : cases) {
        ::setenv("LC_ALL", environment, 1);
        const Desktop desktop({});
        EXPECT_EQ(Get<Device>().Locale(), locale);
        EXPECT_EQ(desktop.Bridge.EuUser, eu) << environment;
    }
    // `LC_ALL` is still `ja` from the last case, which alone would give true, so this shows that
    // the option wins over the environment.
    const Desktop desktop({.Eu = false});
    EXPECT_FALSE(desktop.Bridge.EuUser);
    EXPECT_EQ(Get<Device>().DataFolder(), home.Path() / "data/klondike");
    EXPECT_EQ(Get<Device>().CacheFolder(), home.Path() / ".cache/klondike");
}

/// Puts in `folder` a desktop opener that runs `script`, and makes it the only one that the game can find.
void InstallOpener(const test::TemporaryFolder& folder, const std::string& script) {
    const auto opener = folder.Path() / "xdg-open";
    // `PATH` will hold nothing but this folder, so a script can rely only on shell built-ins such
    // as `printf` and `echo`. The shell itself is found by its absolute path.
    ReplaceFile(opener, "#!/bin/sh\n" + script + "\n");
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    ::setenv("PATH", folder.Path().c_str(), 1);
}

TEST(DesktopLinks, ALinkReachesTheOpenerAsOneWordAndAnOptionNever) {
    const test::TemporaryFolder folder;
    // Writes a bar after each argument, so a link split at its space would leave two bars in the
    // log instead of one.
    InstallOpener(folder, "printf '%s|' \"$@\" >> \"$0.log\"");

    const Desktop desktop({.DataDir = folder.Path(), .HasDisplay = true});
    Get<Device>().OpenUrl("--manual");
    Get<Device>().OpenUrl("https://example.org/?a=$(id); b");
    while (::wait(nullptr) > 0) continue;
    // The loop above ends when no child is left, so the log is complete here. Had `--manual` been
    // passed on, it would stand before the link.
    EXPECT_EQ(engine::ReadFile(folder.Path() / "xdg-open.log"), "https://example.org/?a=$(id); b|");
}

/// The children of this process that have ended and not been waited for.
int ZombieChildren() {
    int zombies = 0;
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        const std::string stat = engine::ReadFile(entry.path() / "stat").value_or("");
        // The name stands in parentheses and may itself contain spaces or a `)`, so the fields are
        // read after the last one: `12 (a) b) Z 7` gives state Z and parent 7.
        const auto afterName = stat.rfind(')');
        if (afterName == std::string::npos) continue;
        char state = 0;
        int parent = 0;
        if (std::sscanf(stat.c_str() + afterName + 1, " %c %d", &state, &parent) == 2)
            zombies += parent == ::getpid() && state == 'Z';
    }
    return zombies;
}

TEST(DesktopLinks, AnOpenerThatHasEndedLeavesNoZombie) {
    const test::TemporaryFolder folder;
    InstallOpener(folder, "echo \"$1\" >> \"$0.log\"");

    const Desktop desktop({.DataDir = folder.Path(), .HasDisplay = true});
    Get<Device>().OpenUrl("https://example.org/");
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    // Having no zombie proves nothing before the opener has run, so the log must exist too. The
    // deadline turns a hang into failed expectations below.
    while ((!engine::ReadFile(folder.Path() / "xdg-open.log") || ZombieChildren() > 0) &&
           std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(10ms);
    EXPECT_EQ(engine::ReadFile(folder.Path() / "xdg-open.log"), "https://example.org/\n");
    EXPECT_EQ(ZombieChildren(), 0);
}

class HttpTest : public test::DesktopTest {
protected:
    void Ask(HttpRequest request) {
        answer.reset();
        Get<Http>().Get(std::move(request), [this](const HttpResponse& response) { answer = response; });
    }
    HttpResponse Fetch(HttpRequest request) {
        Ask(std::move(request));
        // An answer must not arrive from inside the call that asks for it.
        EXPECT_FALSE(answer);
        FinishWorkers();
        return answer.value();
    }

    test::LoopbackServer server;
    std::optional<HttpResponse> answer;
};

TEST_F(HttpTest, FollowsARedirectAndBringsBodyAndHeaders) {
    const std::string target = server.Serve("/new", {.Body = "hello", .Headers = {{"ETag", "7"}}});
    const HttpResponse response =
        Fetch({server.Serve("/old", {.Status = 302, .Headers = {{"Location", target}}})});
    EXPECT_TRUE(response.Ok());
    EXPECT_EQ(response.Body, "hello");
    EXPECT_EQ(response.Headers.at("etag"), "7");
}

TEST_F(HttpTest, EveryKindOfFailureIsAnError) {
    const std::string page = server.Serve("/page", {"twelve bytes"});
    EXPECT_THAT(Fetch({server.Url("/missing")}).Error, HasSubstr("404"));
    // The body has 12 bytes, one more than the limit.
    EXPECT_THAT(Fetch({.Url = page, .MaxBytes = 11}).Error, HasSubstr("too long"));
    EXPECT_FALSE(Fetch({.Url = server.Serve("/slow", {.Stalls = true}), .Timeout = 50ms}).Ok());
    EXPECT_THAT(Fetch({"file:///etc/passwd"}).Error, HasSubstr("protocol"));

    Desktop.Device.Online = false;
    EXPECT_FALSE(Fetch({page}).Ok());
    // The one request is from the length check above; the offline one never reached the server.
    EXPECT_EQ(server.Requests("/page"), 1);
}

TEST_F(HttpTest, AScriptedDelayRunsOnTheFramesClock) {
    Desktop.Http.Delay = 2;
    Ask({server.Serve("/page", {})});
    // The transfer ends here in real time, so what remains is the scripted delay. With this frame
    // about 1.92 virtual seconds have passed at the first check, and about 2.12 at the second.
    FinishWorkers();
    test::RunFor(1.9f);
    EXPECT_FALSE(answer);
    test::RunFor(0.2f);
    EXPECT_TRUE(answer);
}

TEST_F(HttpTest, QuittingCancelsARequestThatIsUnderWay) {
    Ask({.Url = server.Serve("/slow", {.Stalls = true}), .Timeout = 1h});
    while (server.Requests("/slow") == 0) Desktop.Workers.Wait(1ms);
    // The loop above made sure that the server has the request, so this interrupts a transfer and
    // not one still waiting to start. The timeout of an hour cannot end it first.
    Desktop.Workers.Stop();
    test::RunFrames();
    EXPECT_FALSE(answer);
}

}  // namespace
}  // namespace platform
