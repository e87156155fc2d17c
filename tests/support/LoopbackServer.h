#pragma once

#include <map>
#include <memory>
#include <string>

namespace test {

/// An HTTP server on a free port of this machine. A path that it does not serve answers 404.
class LoopbackServer {
public:
    struct Reply {
        std::string Body;
        int Status = 200;
        std::map<std::string, std::string> Headers;
        /// Keeps the client waiting until `Release` or the server's end.
        bool Stalls = false;
    };

    LoopbackServer();
    ~LoopbackServer();

    /// Sets or replaces the reply to `path`, such as "/config.json", and answers its address.
    std::string Serve(const std::string& path, Reply reply);
    std::string Url(const std::string& path) const;
    /// How many requests for `path` have come.
    int Requests(const std::string& path) const;
    /// Lets the stalling replies go, now and from now on.
    void Release();

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace test
