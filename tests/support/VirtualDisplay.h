#pragma once

#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace test {

/// An X server of the test's own, which DISPLAY names while it lives. `screen` is WIDTHxHEIGHTxDEPTH.
class VirtualDisplay {
public:
    explicit VirtualDisplay(const std::string& screen = "1280x800x24") {
        int ends[2];
        if (::pipe(ends) != 0 || (server_ = ::fork()) < 0) throw std::runtime_error("Cannot start a process");
        if (server_ == 0) Become(ends[1], screen);
        ::close(ends[1]);
        std::string name = ":";
        for (char digit; ::read(ends[0], &digit, 1) == 1 && digit != '\n';) name += digit;
        ::close(ends[0]);
        if (name == ":") throw std::runtime_error("Xvfb did not start");
        ::setenv("DISPLAY", name.c_str(), 1);
        name_ = name;
    }
    VirtualDisplay(const VirtualDisplay&) = delete;
    /// Such as ":1".
    const std::string& Name() const { return name_; }
    ~VirtualDisplay() {
        ::kill(server_, SIGTERM);
        ::waitpid(server_, nullptr, 0);
    }

private:
    [[noreturn]] static void Become(int report, const std::string& screen) {
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        ::execlp("Xvfb", "Xvfb", "-displayfd", std::to_string(report).c_str(), "-screen", "0", screen.c_str(),
                 "-noreset", nullptr);
        ::_exit(EXIT_FAILURE);
    }

    pid_t server_ = 0;
    std::string name_;
};

/// Runs xdotool commands on the game's window, which they name as %1.
inline void Xdotool(const std::string& commands) {
    EXPECT_EQ(std::system(("xdotool search --name '^Klondike$' " + commands).c_str()), 0) << commands;
}

}  // namespace test
