/*
 * Adding the root to the stage is what triggers `QVGameWrapper::init`, so the application must
 * already exist.
 */
#include "qvgamewrapper/Start.h"

#include <memory>

#include "platform/classic/Stage.h"
#include "platform/runtime/Application.h"
#include "qvgamewrapper/QVGameWrapper.h"

namespace qvgamewrapper {

void start() {
    platform::Application::current().stage().addChild(std::make_shared<QVGameWrapper>());
}

}  // namespace qvgamewrapper
