/*
 * Makes short, readable names from C++ type information.
 */
#include "zelkova/signals/ZelClass.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

namespace zelkova {

std::string ZelClass::nameOf(const std::type_info& type) {
    if (type == typeid(double)) return "Number";
    if (type == typeid(bool)) return "Boolean";
    if (type == typeid(std::string)) return "String";

    // The demangled text is allocated with malloc, hence std::free. On failure it is null, and the
    // raw name serves instead.
    const std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    std::string_view name = demangled ? demangled.get() : type.name();
    // Template arguments go first, since they may contain colons: a::B<c::D> becomes a::B and then
    // B. Without a colon, npos + 1 wraps to 0 and the whole name stays.
    name = name.substr(0, name.find('<'));
    return std::string(name.substr(name.rfind(':') + 1));
}

std::string ZelClass::textOf(const std::type_info& type) {
    return "[class " + nameOf(type) + "]";
}

}  // namespace zelkova
