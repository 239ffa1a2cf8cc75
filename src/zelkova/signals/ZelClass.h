#pragma once

#include <string>
#include <typeinfo>
#include <vector>

#include "zelkova/signals/ZelValue.h"

namespace zelkova {

/// A type as a value: what a signal carries, or what a function takes.
class ZelClass {
public:
    /// References, pointers and const make no difference.
    template <class T>
    static const ZelClass* of() {
        return &kClassOf<BareType<T>>;
    }

    /// The type's own name, without namespaces; double is "Number", bool "Boolean" and text "String".
    static std::string nameOf(const std::type_info& type);
    /// "[class Name]".
    static std::string textOf(const std::type_info& type);

    const std::type_info& type() const { return *_type; }
    std::string name() const { return nameOf(*_type); }
    std::string toString() const { return textOf(*_type); }
    bool hasInstance(const ZelValue& value) const { return (value.*_test)(); }

private:
    using Test = bool (ZelValue::*)() const;

    constexpr ZelClass(const std::type_info& type, Test test) : _type(&type), _test(test) {}

    template <class T>
    static const ZelClass kClassOf;

    const std::type_info* _type;
    Test _test;
};

template <class T>
constexpr ZelClass ZelClass::kClassOf{typeid(T), &ZelValue::is<T>};

using ZelClasses = std::vector<const ZelClass*>;

}  // namespace zelkova
