#pragma once

#include <memory>
#include <string>

#include "zelkova/signals/ZelListener.h"

namespace zelkova {

class ZelSignal;

/// One listener's registration with a signal. It falls silent when the signal is destroyed.
class ZelSignalBinding {
public:
    explicit ZelSignalBinding(ZelListener listener, bool instant = false, ZelSignal* signal = nullptr,
                              int priority = 0);

    void destroy();
    /// A one-shot binding leaves its signal before its listener runs.
    void execute(ZelValues values);
    void remove();
    std::string toString() const;

    const ZelListener& listener() const { return _listener; }
    void setListener(ZelListener listener);
    /// Whether it runs only once.
    bool instant() const { return _instant; }
    int priority() const { return _priority; }
    bool enabled() const { return _enabled; }
    void setEnabled(bool enabled) { _enabled = enabled; }
    /// Whether a listener with too few parameters is refused.
    bool strict() const { return _strict; }
    void setStrict(bool strict);

private:
    void verifyListener(const ZelListener& listener) const;

    std::weak_ptr<ZelSignal*> _signal;
    ZelListener _listener;
    bool _enabled = true;
    bool _strict = true;
    bool _instant;
    int _priority;
};

}  // namespace zelkova
