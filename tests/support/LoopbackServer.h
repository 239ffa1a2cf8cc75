#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace support {

/// A real HTTP server on a free port of 127.0.0.1. A path with no answer gives 404.
class LoopbackServer {
public:
    struct Answer {
        std::string body;
        int status = 200;
        /// The Location header, for a redirection.
        std::string location;
        /// Send nothing until `releaseHeld` is called or the server is destroyed.
        bool isHeld = false;
    };

    struct Received {
        std::string method;
        std::string path;
        /// The query's pairs and a form's fields, decoded.
        std::map<std::string, std::string> fields;
    };

    LoopbackServer();
    ~LoopbackServer();

    /// Like "http://127.0.0.1:40000", with no closing slash.
    std::string address() const;
    /// An address of the same form at which connections are refused.
    static std::string refusingAddress();

    void answer(const std::string& path, Answer answer);
    void releaseHeld();
    std::vector<Received> received() const;

private:
    struct State;
    std::unique_ptr<State> _state;
};

}  // namespace support
