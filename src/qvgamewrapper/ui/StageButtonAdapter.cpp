/*
 * Adds a click listener that shares ownership of the command, so the command lives at least as
 * long as the listener.
 */
#include "qvgamewrapper/ui/StageButtonAdapter.h"

#include <utility>

#include "platform/classic/MouseEvent.h"
#include "platform/classic/Sprite.h"

namespace qvgamewrapper {

void StageButtonAdapter::bind(classic::Sprite& button, std::shared_ptr<ICommand> command) {
    // Binding the same sprite twice is therefore harmless: the first command stays and a click
    // runs it once.
    if (button.hasEventListener(classic::MouseEvent::kClick)) return;
    button.setUseHandCursor(true);
    button.addEventListener(classic::MouseEvent::kClick,
                            [command = std::move(command)] { command->execute(); });
}

}  // namespace qvgamewrapper
