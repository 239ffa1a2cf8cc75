#include "game/tracker/DemoRecorder.h"

namespace game {

void DemoRecorder::BeginLevel(int level) {
    ManageAndSend("L_" + std::to_string(level) + "\n");
}

void DemoRecorder::DeathLevel(int level) {
    ManageAndSend("D_" + std::to_string(level) + "\n");
}

void DemoRecorder::ManageAndSend(const std::string& suffix) {
    tracker.customMessage(suffix);
}

}  // namespace game
