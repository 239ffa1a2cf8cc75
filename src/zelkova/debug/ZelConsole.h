#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/classic/KeyboardEvent.h"
#include "zelkova/debug/ZelCommandHistory.h"
#include "zelkova/debug/ZelCommandRegistry.h"
#include "zelkova/debug/ZelWindow.h"

namespace zelkova {

/// A window with a coloured log and a command line. "-help" lists the built-in commands.
class ZelConsole : public ZelWindow {
public:
    static constexpr const char* DEFAULT = "def";
    static constexpr const char* ERROR = "error";
    static constexpr const char* DATA = "data";
    static constexpr const char* RESULT = "result";
    static constexpr int LINE_SPACING = -3;  // pixels
    static constexpr int kWidth = 618;
    static constexpr int kHeight = 180;

    ZelConsole(const std::shared_ptr<Sprite>& container, int x, int y);

    void registerCommand(const std::string& name, const ZelListener& function,
                         const ZelG::Description& description = {}) {
        _commands.add(name, function, std::nullopt, description);
    }
    /// A command that takes one word for each type.
    void registerCommandWithArgs(const std::string& name, const ZelListener& function,
                                 const ZelClasses& types, const ZelG::Description& description = {}) {
        _commands.add(name, function, types, description);
    }
    void unregisterCommand(const ZelNameOrFunction& nameOrFunction) { _commands.remove(nameOrFunction); }

    /// A line without a level takes the colour of the open block, or white.
    void log(const ZelValue& message, const ZelLogLevel& level = {});
    void beginLog(const ZelLogLevel& level = {});
    void endLog() { _blockColor = kWhite; }

    /// Once a frame while it is shown, for the blinking cursor.
    void update();
    /// It needs every key, also while it is hidden: the grave accent shows and hides the overlay.
    void keyDownHandler(const platform::classic::KeyboardEvent& event);

    // The built-in commands.

    void clear();
    void help();
    void registeredCommands();
    void systemInfo();
    void garbageCollector(std::vector<std::string> labels = {});

private:
    void createColumns();
    void appendLine(const std::string& text, std::uint32_t color);
    void writeListing(const std::string& heading, const std::vector<std::string>& lines);
    void refresh();
    void scrollUp();
    void scrollDown();
    void scrollBy(int pixels);

    void edit(const platform::classic::KeyboardEvent& event);
    void showCursor();
    void execute();

    std::shared_ptr<TextField> _tfInput;
    std::shared_ptr<TextField> _tfConsole;
    std::shared_ptr<TextField> _tfNumbering;
    std::uint32_t _blockColor = kWhite;
    int _lineNum = 0;

    std::string _commandStr;
    bool _cursorVisible = true;
    double _blinkInterval = 0;
    ZelCommandHistory _history;
    ZelCommandRegistry _commands{
        [this](const std::string& line, const ZelLogLevel& level) { log(line, level); }};
};

}  // namespace zelkova
