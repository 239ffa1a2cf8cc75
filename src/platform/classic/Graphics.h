#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/runtime/Geometry.h"

namespace platform::classic {

class DisplayObject;
class Painter;

struct GradientStop {
    /// From 0 at the gradient's start to 1 at its end.
    double offset = 0;
    std::uint32_t color = 0;
    double alpha = 1;
};

/// The vector drawing of a shape or sprite, made with a pen. Colours are 0xRRGGBB. Whatever is drawn gets
/// the current line, with round ends, and between `beginFill` and `endFill` the fill; where outlines of one
/// fill overlap they leave a hole.
class Graphics {
public:
    explicit Graphics(DisplayObject& owner);
    Graphics(const Graphics&) = delete;
    Graphics& operator=(const Graphics&) = delete;
    ~Graphics();

    /// Also forgets the line and the fill, and returns the pen to (0, 0).
    void clear();

    /// A line is never shown thinner than one pixel.
    void lineStyle(double thickness, std::uint32_t color = 0, double alpha = 1);
    void noLine();
    void beginFill(std::uint32_t color, double alpha = 1);
    void beginGradientFill(Point start, Point end, std::vector<GradientStop> stops);
    void endFill();

    void moveTo(double x, double y);
    void lineTo(double x, double y);
    /// A quadratic curve.
    void curveTo(double controlX, double controlY, double x, double y);
    void drawRect(double x, double y, double width, double height);
    /// `cornerSize` is the diameter of the corners' circle.
    void drawRoundRect(double x, double y, double width, double height, double cornerSize);
    void drawCircle(double x, double y, double radius);

private:
    friend class Shape;
    friend class Sprite;

    struct State;

    State& edit();
    Rect bounds() const;
    void paint(Painter& painter) const;
    bool contains(Point point) const;

    DisplayObject& _owner;
    std::unique_ptr<State> _state;  // null while nothing is drawn, as in most sprites
};

}  // namespace platform::classic
