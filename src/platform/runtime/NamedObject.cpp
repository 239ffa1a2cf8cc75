/*
 * Looks members up by name and runs the callback that fits the request: getter, setter or
 * operation. A member has either the first two or the last, so an empty callback tells that it is
 * of the wrong kind. Every refusal goes through one helper that throws with the member's name in
 * the message.
 */
#include "platform/runtime/NamedObject.h"

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace platform {
namespace {

[[noreturn]] void refuse(std::string_view name, std::string_view reason) {
    throw std::invalid_argument("'" + std::string(name) + "' " + std::string(reason) + ".");
}

}  // namespace

std::shared_ptr<NamedObject> NamedObject::create() {
    return std::make_shared<NamedObject>();
}

bool NamedObject::has(std::string_view name) const {
    return _members.contains(name);
}

Value NamedObject::get(std::string_view name) const {
    const Member& member = find(name);
    if (!member.getter) refuse(name, "is no field");
    return member.getter();
}

void NamedObject::set(std::string_view name, const Value& value) {
    const Member& member = find(name);
    if (!member.setter) refuse(name, "is no field");
    member.setter(value);
}

Value NamedObject::call(std::string_view name, Value::List arguments) const {
    const Member& member = find(name);
    if (!member.operation) refuse(name, "is no operation");
    // With three parameters and one default, two or three arguments pass; one or four are refused.
    if (arguments.size() > member.parameterCount ||
        arguments.size() + member.defaults.size() < member.parameterCount) {
        refuse(name, "does not take " + std::to_string(arguments.size()) + " arguments");
    }
    // Defaults belong to the last parameters, so the gap is filled from their end: with three
    // parameters, two defaults and two arguments, only the second default is appended. The check
    // above keeps this within the list.
    const auto missing = static_cast<std::ptrdiff_t>(member.parameterCount - arguments.size());
    arguments.insert(arguments.end(), member.defaults.end() - missing, member.defaults.end());
    return member.operation(arguments);
}

void NamedObject::define(std::string_view name, Member member) {
    // Defining a name again replaces the earlier member.
    _members.insert_or_assign(std::string(name), std::move(member));
}

const NamedObject::Member& NamedObject::find(std::string_view name) const {
    const auto member = _members.find(name);
    if (member == _members.end()) refuse(name, "is no member");
    return member->second;
}

}  // namespace platform
