#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/classic/Pixels.h"

namespace platform {

/// An HTML document with its styles and pictures, laid out for a view.
class WebPage {
public:
    WebPage(std::string html, std::string address);
    ~WebPage();

    /// Lays the page out anew if the size has changed or a resource has arrived, and says whether it did.
    /// Throws std::runtime_error for a page that would take too long.
    bool layOut(Size viewSize);
    /// Whether a resource is still on its way.
    bool isWaiting() const;
    int height() const;

    /// Paints the view's part of the page at `scale` pixels to the unit.
    void paint(classic::Pixels& target, Point scale, int scrollY);
    /// The full address of the link at that point of the view.
    std::optional<std::string> linkAt(Point point, int scrollY) const;

private:
    struct Engine;

    std::string _html;
    std::unique_ptr<Engine> _engine;
    int _arrivalsSeen = -1;
};

}  // namespace platform
