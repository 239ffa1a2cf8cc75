#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace qvgamewrapper {

/// The callbacks that hear the name of each command of the game, in the order of binding.
class Signaller {
public:
    using Handler = std::function<void(const std::string& name)>;

    void bind(Handler callback) { _callbacks.push_back(std::move(callback)); }
    void dispatch(const std::string& name) const {
        for (const Handler& callback : _callbacks) callback(name);
    }

private:
    std::vector<Handler> _callbacks;
};

}  // namespace qvgamewrapper
