#pragma once

#include <functional>
#include <string>
#include <utility>

#include "qvgamewrapper/ui/ICommand.h"

namespace qvgamewrapper {

/// A command made of a label, a callback and the fixed arguments to call it with.
class InlineCommand final : public ICommand {
public:
    template <class Function, class... Args>
    InlineCommand(std::string label, Function callback, Args... args)
        : _label(std::move(label)), _callback(std::bind_front(std::move(callback), std::move(args)...)) {}

    std::string getLabel() const override { return _label; }
    void execute() override { _callback(); }

private:
    std::string _label;
    std::function<void()> _callback;
};

}  // namespace qvgamewrapper
