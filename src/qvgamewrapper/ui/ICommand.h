#pragma once

#include <string>

namespace qvgamewrapper {

/// What a button, a placed sprite or a page runs.
class ICommand {
public:
    virtual ~ICommand() = default;

    virtual std::string getLabel() const = 0;
    virtual void execute() = 0;
};

}  // namespace qvgamewrapper
