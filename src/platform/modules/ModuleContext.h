#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "platform/runtime/NamedObject.h"

namespace platform {

namespace classic {
class DisplayObject;
}

/// What a code module tells the platform about itself as it starts.
class ModuleContext {
public:
    /// Enters a class in the module's registry, where the loader's owner finds it by this name.
    NamedObject& defineClass(const std::string& qualifiedName);

    /// The loader shows this object as its content.
    void setRoot(std::shared_ptr<classic::DisplayObject> root) { _root = std::move(root); }
    void setFrameRate(double framesPerSecond) { _frameRate = framesPerSecond; }

private:
    friend class CodeModule;

    std::map<std::string, std::shared_ptr<NamedObject>, std::less<>> _classes;
    std::shared_ptr<classic::DisplayObject> _root;
    double _frameRate = 30;
};

}  // namespace platform

/// Heads the body of a module's one entry point, which runs in the module's domain once it is loaded.
#define MIRELOP_MODULE(context) \
    extern "C" [[gnu::visibility("default")]] void mirelopModuleMain1(platform::ModuleContext&(context))
