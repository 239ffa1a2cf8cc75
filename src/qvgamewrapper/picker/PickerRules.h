#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "qvgamewrapper/picker/PlayerNameField.h"
#include "qvgamewrapper/ui/ICommand.h"

namespace qvgamewrapper {

class MultiAppController;

/// Gives the picker's children their behaviour by their names, and switches its pages. docs/settings.md
/// lists the names. A child that breaks the rules gets an error line in the log, and the walk goes on.
class PickerRules {
public:
    explicit PickerRules(MultiAppController& controller) : _controller(controller) {}

    void apply(const std::shared_ptr<classic::DisplayObject>& picker);

private:
    using Child = std::shared_ptr<classic::DisplayObject>;
    /// A name, split at "_".
    using Parts = std::vector<std::string>;

    void parseChildren(const classic::Sprite& container);
    void setUpField(const Child& child);
    void enterPage(const Child& child);
    void showPageNumber(const std::string& number);
    void setUpContent(const classic::DisplayObject& child, const Parts& parts, bool isShown);
    void setUpNews(const classic::DisplayObject& child, const std::string& feed, bool isShown);
    void setUpButton(classic::DisplayObject& child, const Parts& parts);
    std::shared_ptr<ICommand> commandFor(const std::string& kind, const std::optional<std::string>& argument);
    void logError(const std::string& name, std::string_view tail) const;

    MultiAppController& _controller;
    std::shared_ptr<classic::Sprite> _comboPicker;
    Child _currentPage;
    PlayerNameField _playerName;
};

}  // namespace qvgamewrapper
