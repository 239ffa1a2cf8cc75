/*
 * Runs an HTTP server on a thread of its own, which answers GET and POST requests from a table
 * that the test fills, and records them. The test and the request handlers share one state, whose
 * mutex guards the table, the record and the release flag.
 */
#include "support/LoopbackServer.h"

#include <condition_variable>
#include <mutex>
#include <thread>

#include <httplib.h>

namespace support {

struct LoopbackServer::State {
    void serve(const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(mutex);
        // Recorded before any waiting, so a test can see that a held request has arrived.
        received.push_back({request.method, request.path, {request.params.begin(), request.params.end()}});
        const Answer answer = answers.contains(request.path) ? answers[request.path] : Answer{.status = 404};
        // Waiting gives up the mutex, so other requests and `releaseHeld` can go on. The answer is
        // a copy, which later changes to the table do not touch.
        if (answer.isHeld) released.wait(lock, [this] { return isReleased; });
        response.status = answer.status;
        response.set_content(answer.body, "application/octet-stream");
        if (!answer.location.empty()) response.set_header("Location", answer.location);
    }

    httplib::Server server;
    int port = 0;
    std::thread thread;

    std::mutex mutex;
    std::condition_variable released;
    bool isReleased = false;
    std::map<std::string, Answer> answers;
    std::vector<Received> received;
};

LoopbackServer::LoopbackServer() : _state(std::make_unique<State>()) {
    setenv("no_proxy", "127.0.0.1", 1);
    const auto serve = [this](const auto& request, auto& response) { _state->serve(request, response); };
    _state->server.Get(".*", serve).Post(".*", serve).set_keep_alive_max_count(1);
    _state->port = _state->server.bind_to_any_port("127.0.0.1");
    _state->thread = std::thread([this] { _state->server.listen_after_bind(); });
    while (!_state->server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    // Has to come first: a handler that is still held would keep the server's thread from ending,
    // and the join would not return.
    releaseHeld();
    _state->server.stop();
    _state->thread.join();
}

std::string LoopbackServer::address() const {
    return "http://127.0.0.1:" + std::to_string(_state->port);
}

std::string LoopbackServer::refusingAddress() {
    return "http://127.0.0.1:1";
}

void LoopbackServer::answer(const std::string& path, Answer answer) {
    const std::lock_guard lock(_state->mutex);
    _state->answers[path] = std::move(answer);
}

void LoopbackServer::releaseHeld() {
    const std::lock_guard lock(_state->mutex);
    // Not set back, so an answer held after this goes out at once.
    _state->isReleased = true;
    _state->released.notify_all();
}

std::vector<LoopbackServer::Received> LoopbackServer::received() const {
    const std::lock_guard lock(_state->mutex);
    return _state->received;
}

}  // namespace support
