#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "platform/modules/LoadedCode.h"
#include "platform/modules/ModuleContext.h"

namespace platform {

/// A module's code together with its domain. Destroying it frees first what the module registered and then
/// the code, so none of that code may be on the stack.
class CodeModule {
public:
    /// Loads the bytes and runs the module's entry point. Throws std::runtime_error when either fails.
    explicit CodeModule(std::string_view bytes);
    CodeModule(const CodeModule&) = delete;
    CodeModule& operator=(const CodeModule&) = delete;
    ~CodeModule();

    Domain& domain() { return _domain; }
    const std::shared_ptr<classic::DisplayObject>& root() const { return _context._root; }
    double frameRate() const { return _context._frameRate; }
    std::shared_ptr<NamedObject> findClass(std::string_view qualifiedName) const;

private:
    void release();

    Domain _domain;
    std::optional<LoadedCode> _code;
    ModuleContext _context;
};

}  // namespace platform
