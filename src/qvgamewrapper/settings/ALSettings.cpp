/*
 * Reads an XML descriptor into one stored record and answers queries from it. loadXML first strips
 * the namespace prefixes, so that its lookups can use plain element names, and then replaces the
 * record. The getters read that record, so they give empty values until it has been filled.
 */
#include "qvgamewrapper/settings/ALSettings.h"

#include <cmath>
#include <functional>
#include <map>
#include <sstream>
#include <vector>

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
    // std::less<> lets find take a std::string_view without building a std::string.
    std::map<std::string, std::string, std::less<>> settings;
};

template <class Named>
void stripPrefix(Named named) {
    // The name is copied first, because set_name changes the very text that name() points to.
    // "app:id" becomes "id", and "xml:lang" becomes "lang".
    const std::string name = named.name();
    if (const std::size_t colon = name.find(':'); colon != name.npos) named.set_name(&name[colon + 1]);
}

struct PrefixStripper : pugi::xml_tree_walker {
    bool for_each(pugi::xml_node& node) override {
        stripPrefix(node);
        for (const pugi::xml_attribute attribute : node.attributes()) {
            // The declaration "xmlns:lang" must not turn into a key.
            if (!std::string_view(attribute.name()).starts_with("xmlns:")) stripPrefix(attribute);
        }
        return true;
    }
};

std::string textOf(pugi::xml_node element) {
    return std::string(platform::trim(element.child_value()));
}

}  // namespace

void ALSettings::loadXML(std::string_view descriptor) {
    pugi::xml_document document;
    // After a failed parse the document is emptied. pugixml answers lookups on absent nodes with
    // empty ones, so every field below becomes an empty string without further checks.
    if (!document.load_string(stripXMLNamespaces(descriptor).c_str())) document.reset();
    const pugi::xml_node root = document.document_element();
    const pugi::xml_node window = root.child("initialWindow");

    auto& stored = perRun<Descriptor>();
    stored = {.applicationId = textOf(root.child("id")),
              .version = textOf(root.child("versionNumber")),
              .renderMode = textOf(window.child("renderMode")),
              .orientation = textOf(window.child("aspectRatio"))};
    // Of two texts with the same key the later wins; one without the attribute is stored under the
    // empty key.
    for (const pugi::xml_node text : root.child("description").children("text"))
        stored.settings[text.attribute("lang").value()] = textOf(text);
}

std::string ALSettings::stripXMLNamespaces(std::string_view xml) {
    pugi::xml_document document;
    if (!document.load_buffer(xml.data(), xml.size())) return "";
    PrefixStripper stripper;
    document.traverse(stripper);
    std::ostringstream text;
    // Raw format adds no indentation or line breaks.
    document.save(text, "", pugi::format_raw | pugi::format_no_declaration);
    return text.str();
}

// The reference points into the stored record, so a later loadXML changes what it shows.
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

// For "a,1;b,2;a,3" the name "a" gives "1". A first match without a comma ends the search with no
// value, even if a later item has one.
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
    // "0" is a number, so it is returned and not replaced by the fallback.
    return std::isnan(number) ? fallback : number;
}

}  // namespace qvgamewrapper
