/*
 * Turns values into text and words the error for a value of the wrong type.
 */
#include "zelkova/signals/ZelValue.h"

#include <stdexcept>

#include "platform/runtime/Text.h"
#include "zelkova/ZelPoint.h"
#include "zelkova/signals/ZelClass.h"

namespace zelkova {

std::string ZelValue::toString() const {
    if (isNull()) return "null";
    if (is<bool>()) return as<bool>() ? "true" : "false";
    // Ints take this branch too, since is<double>() accepts them.
    if (is<double>()) return platform::numberToText(as<double>());
    if (is<std::string>()) return as<std::string>();
    if (is<ZelPoint>()) return as<ZelPoint>().toString();

    const auto& object = std::get<Object>(_content);
    // Framework objects are named by their actual class, others by the type recorded when the
    // value was made.
    return "[object " + ZelClass::nameOf(object.basic != nullptr ? typeid(*object.basic) : *object.type) +
           "]";
}

void ZelValue::refuseAs(const std::type_info& type) const {
    throw std::invalid_argument("Value object <" + toString() + "> is not an instance of <" +
                                ZelClass::textOf(type) + ">.");
}

}  // namespace zelkova
