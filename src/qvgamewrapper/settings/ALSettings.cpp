#include "qvgamewrapper/settings/ALSettings.h"

#include <cmath>
#include <map>

#include <pugixml.hpp>

#include "platform/runtime/Text.h"
#include "qvgamewrapper/PerRun.h"

namespace qvgamewrapper {
namespace {

struct Descriptor {
    std::string applicationId;
    std::string version;
    std::string renderMode;
    std::string orientation;
    std::map<std::string, std::string, std::less<>> settings;
};

bool hasLocalName(std::string_view qualifiedName, std::string_view localName) {
    return qualifiedName.substr(qualifiedName.find(':') + 1) == localName;
}

pugi::xml_node childOf(pugi::xml_node parent, std::string_view localName) {
    return parent.find_child([&](pugi::xml_node child) { return hasLocalName(child.name(), localName); });
}

std::string textOf(pugi::xml_node element) {
    return std::string(platform::trim(element.child_value()));
}

std::string keyOf(pugi::xml_node text) {
    const auto isLang = [](pugi::xml_attribute attribute) { return hasLocalName(attribute.name(), "lang"); };
    return text.find_attribute(isLang).value();
}

}  // namespace

void ALSettings::loadXML(std::string_view descriptor) {
    pugi::xml_document document;
    if (!document.load_buffer(descriptor.data(), descriptor.size())) document.reset();
    const pugi::xml_node root = document.document_element();
    const pugi::xml_node window = childOf(root, "initialWindow");

    auto& stored = perRun<Descriptor>();
    stored = {.applicationId = textOf(childOf(root, "id")),
              .version = textOf(childOf(root, "versionNumber")),
              .renderMode = textOf(childOf(window, "renderMode")),
              .orientation = textOf(childOf(window, "aspectRatio"))};
    for (const pugi::xml_node child : childOf(root, "description")) {
        if (hasLocalName(child.name(), "text")) stored.settings[keyOf(child)] = textOf(child);
    }
}

const std::string& ALSettings::applicationId() {
    return perRun<Descriptor>().applicationId;
}

const std::string& ALSettings::version() {
    return perRun<Descriptor>().version;
}

const std::string& ALSettings::renderMode() {
    return perRun<Descriptor>().renderMode;
}

const std::string& ALSettings::orientation() {
    return perRun<Descriptor>().orientation;
}

std::optional<std::string> ALSettings::getSetting(std::string_view key) {
    const auto& settings = perRun<Descriptor>().settings;
    const auto found = settings.find(key);
    if (found == settings.end()) return std::nullopt;
    return found->second;
}

std::optional<std::string> ALSettings::getSubSetting(std::string_view key, std::string_view name) {
    for (const std::string& item : platform::split(getSetting(key).value_or(""), ';')) {
        const std::vector<std::string> pieces = platform::split(item, ',');
        if (pieces[0] != name) continue;
        return pieces.size() > 1 ? std::optional(pieces[1]) : std::nullopt;
    }
    return std::nullopt;
}

double ALSettings::getNumber(std::string_view key, double fallback) {
    const double number = platform::textToNumber(getSetting(key).value_or(""));
    return std::isnan(number) ? fallback : number;
}

}  // namespace qvgamewrapper
