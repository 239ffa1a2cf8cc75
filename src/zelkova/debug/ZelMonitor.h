#pragma once

#include <memory>
#include <optional>
#include <string>

#include "zelkova/ZelStorage.h"
#include "zelkova/debug/ZelWindow.h"
#include "zelkova/signals/ZelValue.h"

namespace zelkova {

/// A window that lists watched values by key, and grows with the list.
class ZelMonitor : public ZelWindow {
public:
    ZelMonitor(const std::shared_ptr<Sprite>& container, int x, int y);

    void show() override;

    /// Shows the value as it is now. Null takes the key off the list.
    void watchValue(const std::string& key, const ZelValue& value);
    void unwatchValue(const std::string& key) { watchValue(key, nullptr); }
    void clear();
    /// The changes between the two cost one refresh.
    void beginWatch() { _canRedraw = false; }
    void endWatch();

private:
    void refreshIfShown();
    void updateDisplay();

    std::shared_ptr<TextField> _tfKey;
    std::shared_ptr<TextField> _tfValue;
    ZelStorage<std::optional<std::string>> _registry;
    bool _canRedraw = true;
};

}  // namespace zelkova
