#include "platform/modules/ModuleContext.h"

namespace platform {

NamedObject& ModuleContext::defineClass(const std::string& qualifiedName) {
    return *(_classes[qualifiedName] = NamedObject::create());
}

}  // namespace platform
