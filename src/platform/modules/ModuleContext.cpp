#include "platform/modules/ModuleContext.h"

#include <string>

namespace platform {

NamedObject& ModuleContext::defineClass(const std::string& qualifiedName) {
    return *(_classes[qualifiedName] = NamedObject::create());
}

}  // namespace platform
