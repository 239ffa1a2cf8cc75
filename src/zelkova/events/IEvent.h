#pragma once

#include <memory>

namespace zelkova {

class ZelBasic;
class ZelDeluxeSignal;

/// An event that a `ZelDeluxeSignal` carries as its first value. The signal fills in its pointers, which
/// are valid during the dispatch.
class IEvent {
public:
    virtual ~IEvent() = default;

    virtual ZelBasic* target() const = 0;
    virtual void setTarget(ZelBasic* target) = 0;
    virtual ZelBasic* currentTarget() const = 0;
    virtual void setCurrentTarget(ZelBasic* target) = 0;
    virtual ZelDeluxeSignal* signal() const = 0;
    virtual void setSignal(ZelDeluxeSignal* signal) = 0;
    virtual bool bubbles() const = 0;
    virtual void setBubbles(bool bubbles) = 0;

    virtual std::unique_ptr<IEvent> clone() const = 0;
};

}  // namespace zelkova
