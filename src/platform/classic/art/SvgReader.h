#pragma once

#include <cstdint>

#include "platform/classic/art/SvgStyle.h"

namespace platform::classic {

/// Turns the part of SVG that drawings may use into figures. Anything else is an `ArtError`.
class SvgReader {
public:
    /// Reading uses up `budget`, about one for each element and path segment, and fails when none is left:
    /// a few nested `use` elements can stand for billions.
    SvgReader(const SvgFile& file, std::int64_t& budget) : _file(file), _budget(budget) {}

    /// The element where it lies in the file, even if it or what it lies in has `display="none"`.
    Figure read(pugi::xml_node element);

private:
    /// What an element takes from those that it lies in.
    struct Context {
        SvgStyle style;
        Matrix transform;
        int depth = 0;
    };

    Context enter(pugi::xml_node element, const Context& outer);
    Figure readElement(pugi::xml_node element, const Context& outer);
    Figure readContent(pugi::xml_node element, const Context& context);
    void addPart(Figure& group, pugi::xml_node element, const Context& outer);
    Figure withEffects(Figure figure, pugi::xml_node element, const Context& context);
    void addToClip(Area& clip, pugi::xml_node element, const Context& outer);
    Path readShape(pugi::xml_node element);
    void spend(std::int64_t amount);

    const SvgFile& _file;
    std::int64_t& _budget;
    pugi::xml_node _current;  // for the place of an error
};

}  // namespace platform::classic
