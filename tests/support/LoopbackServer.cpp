/*
 * Answers GET requests on a loopback port from a table of canned replies, with the listener on its
 * own thread. Tests fill the table and read the request counts while server threads look paths up,
 * so both sides share one mutex. A stalling reply parks its thread on a condition variable until a
 * flag, never cleared again, is set.
 */
#include "support/LoopbackServer.h"

#include <httplib.h>

#include <condition_variable>
#include <mutex>
#include <thread>

namespace test {

struct LoopbackServer::State {
    httplib::Server server;
    int port = 0;
    std::thread listener;

    std::mutex mutex;
    std::condition_variable changed;
    std::map<std::string, Reply> replies;
    std::map<std::string, int> requests;
    bool released = false;

    // The request is counted before any stall, so a test can see it arrive. The reply is copied
    // because the wait gives up the lock, and the table's entry may be replaced meanwhile.
    void Answer(const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(mutex);
        ++requests[request.path];
        const Reply reply = replies.contains(request.path) ? replies[request.path] : Reply{.Status = 404};
        changed.wait(lock, [&] { return released || !reply.Stalls; });
        response.status = reply.Status;
        response.body = reply.Body;
        response.headers.insert(reply.Headers.begin(), reply.Headers.end());
    }
};

LoopbackServer::LoopbackServer() : state_(std::make_unique<State>()) {
    state_->server.Get(".*", std::bind_front(&State::Answer, state_.get()));
    state_->port = state_->server.bind_to_any_port("127.0.0.1");
    if (state_->port < 0) throw std::runtime_error("No free port for the loopback server");
    state_->listener = std::thread([this] { state_->server.listen_after_bind(); });
    // A server that does not run yet would miss being stopped.
    while (!state_->server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    // Stalled handlers must be let go first, or the join below would wait for them forever.
    Release();
    state_->server.stop();
    state_->listener.join();
}

std::string LoopbackServer::Serve(const std::string& path, Reply reply) {
    const std::scoped_lock lock(state_->mutex);
    state_->replies[path] = std::move(reply);
    return Url(path);
}

std::string LoopbackServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(state_->port) + path;
}

int LoopbackServer::Requests(const std::string& path) const {
    const std::scoped_lock lock(state_->mutex);
    return state_->requests[path];
}

void LoopbackServer::Release() {
    const std::scoped_lock lock(state_->mutex);
    state_->released = true;
    state_->changed.notify_all();
}

}  // namespace test
