/*
 * Turns a packed picture and an XML list of named regions into bitmaps and animations. The picture
 * is decoded once, in the constructor, while regions are kept by name and cut out on request. A
 * call to makeAnimation runs through getBitmaps and getNames to getBitmap, so the sorted names
 * decide the order of the frames.
 */
#include "zelkova/ZelAtlas.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <utility>

#include <pugixml.hpp>

#include "platform/runtime/Text.h"

namespace zelkova {

using platform::classic::Pixels;

ZelAtlas::ZelAtlas(const platform::EmbeddedFile& picture, const std::optional<std::string_view>& xml)
    : _bitmap(Pixels::decode(picture.bytes)) {
    // The scale is still 1 here, so this XML is read in its own units. For another scale, set it
    // first and call parseAtlasXML afterwards.
    if (xml) parseAtlasXML(*xml);
}

void ZelAtlas::parseAtlasXML(std::string_view xml) {
    pugi::xml_document document;
    const pugi::xml_parse_result result =
        document.load_buffer(xml.data(), xml.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result) throw std::runtime_error(std::string("ZelAtlas: Malformed XML: ") + result.description());

    for (const pugi::xml_node element : document.document_element().children("SubTexture")) {
        // With a scale of 2, an x of 64 becomes 32. pugixml reads a missing attribute as 0, so an
        // incomplete element still adds a region.
        const auto read = [&](const char* name) { return element.attribute(name).as_double() / scale; };
        addRegion(element.attribute("name").value(), {read("x"), read("y"), read("width"), read("height")});
    }
}

std::shared_ptr<ZelAnimation> ZelAtlas::makeAnimation(std::string_view prefix, std::string name,
                                                      double originX, double originY) const {
    auto animation = std::make_shared<ZelAnimation>(std::move(name));
    animation->makeFromFrames(getBitmaps(prefix), originX, originY);
    return animation;
}

std::optional<Pixels> ZelAtlas::getBitmap(std::string_view name) const {
    using platform::toInt32;
    const std::optional<platform::Rect> region = getRegion(name);
    if (!region) return std::nullopt;
    return _bitmap.cropped(
        {toInt32(region->x), toInt32(region->y), toInt32(region->width), toInt32(region->height)});
}

std::vector<Pixels> ZelAtlas::getBitmaps(std::string_view prefix, std::vector<Pixels> out) const {
    for (const std::string& name : getNames(prefix)) {
        if (std::optional<Pixels> bitmap = getBitmap(name)) out.push_back(std::move(*bitmap));
    }
    return out;
}

std::vector<std::string> ZelAtlas::getNames(std::string_view prefix, std::vector<std::string> out) const {
    for (const auto& [name, region] : _regions) {
        if (name.starts_with(prefix)) out.push_back(name);
    }
    // Names already in out are sorted along with the new ones. The order goes by characters, so
    // run10 comes before run2 unless the numbers have leading zeros.
    std::stable_sort(out.begin(), out.end(), [](const std::string& a, const std::string& b) {
        return platform::toLower(a) < platform::toLower(b);
    });
    return out;
}

}  // namespace zelkova
