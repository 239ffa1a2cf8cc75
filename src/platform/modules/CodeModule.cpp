#include "platform/modules/CodeModule.h"

#include <exception>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/runtime/Runtime.h"

namespace platform {
namespace {

// As MIRELOP_MODULE spells it. The digit goes up when modules built earlier can no longer be run.
constexpr const char* kEntryName = "mirelopModuleMain1";

}  // namespace

CodeModule::CodeModule(std::string_view bytes) : _domain(&Runtime::current().rootDomain()) {
    std::string failure;
    try {
        const Domain::Scope scope(_domain);
        _code.emplace(bytes, kEntryName);
        reinterpret_cast<void (*)(ModuleContext&)>(_code->entry())(_context);
        return;
    } catch (const std::exception& error) {
        // The error may be an object of the module's, and must be gone before the module is.
        failure = error.what();
    }
    release();
    throw std::runtime_error(failure);
}

CodeModule::~CodeModule() {
    release();
}

std::shared_ptr<NamedObject> CodeModule::findClass(std::string_view qualifiedName) const {
    const auto entry = _context._classes.find(qualifiedName);
    return entry != _context._classes.end() ? entry->second : nullptr;
}

void CodeModule::release() {
    const Domain::Scope scope(_domain);
    _domain.release();
    _context = {};
    _code.reset();
}

}  // namespace platform
