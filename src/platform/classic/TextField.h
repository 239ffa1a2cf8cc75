#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/classic/DisplayObject.h"
#include "platform/classic/TextFormat.h"

namespace platform::classic {

class KeyboardEvent;
class TextLayout;

/// UTF-8 text in a box, which is 100 by 100 at first. Positions in the text count bytes.
class TextField : public DisplayObject {
public:
    /// The player has edited the text.
    static constexpr EventType<Event> kChange{"change"};
    static constexpr EventType<Event> kFocusIn{"focusIn"};
    static constexpr EventType<Event> kFocusOut{"focusOut"};

    /// The margin between the box and the text, on every side.
    static constexpr double kInset = 2;

    /// Makes the box fit the text, keeping its left edge, centre or right edge in place. With word wrap
    /// only the height follows.
    enum class AutoSize : std::uint8_t { none, left, center, right };

    TextField();
    ~TextField() override;

    const std::string& text() const { return _text; }
    /// New text takes the default format.
    void setText(std::string_view text);
    void appendText(std::string_view text) { replaceText(_text.size(), _text.size(), text); }
    void replaceText(std::size_t begin, std::size_t end, std::string_view text);

    const TextFormat& defaultTextFormat() const { return _defaultFormat; }
    void setDefaultTextFormat(TextFormat format);
    /// Formats text that is already there: all of it, or a range.
    void setTextFormat(const TextFormat& format, std::size_t begin = 0, std::size_t end = std::string::npos);
    /// Recolours all text, and the default format.
    void setTextColor(std::uint32_t color);
    void setOutline(std::optional<TextOutline> outline);

    /// The size of the text itself, without the inset.
    double textWidth() const;
    double textHeight() const;
    int numLines() const;

    /// These resize the box; the text is not scaled.
    void setWidth(double width) override;
    void setHeight(double height) override;
    void setAutoSize(AutoSize autoSize);
    void setWordWrap(bool wraps);
    /// Whether text that overflows the box is cut off, as it is at first.
    void setClipsText(bool clips);
    /// Keeps the last lines in view, from now on, when the text is higher than the box.
    void scrollToEnd();

    void setBackground(std::optional<std::uint32_t> color);
    void setBorder(std::optional<std::uint32_t> color);

    /// Whether the player can edit the text.
    bool editable() const { return _isEditable; }
    void setEditable(bool isEditable) { _isEditable = isEditable; }
    bool selectable() const { return _isSelectable; }
    void setSelectable(bool isSelectable) { _isSelectable = isSelectable; }

protected:
    Rect contentBounds() const override;
    void paintContent(Painter& painter) const override;
    bool contentContains(Point point) const override;
    Rect extent(const Matrix& transform) const override;

private:
    friend class Stage;
    friend class StageInput;
    friend class TextLayout;

    /// The format of the text up to `end`, from the end of the run before.
    struct Run {
        std::size_t end;
        TextFormat format;
    };

    void spliceRuns(std::size_t begin, std::size_t end, std::size_t length, const TextFormat& format);
    void layoutChanged();
    const TextLayout& layout() const;
    Rect box() const;
    Point textOrigin() const;
    void paintBox(Painter& painter) const;
    void paintText(Painter& painter) const;

    void setFocused(bool isFocused);
    void pointAt(Point point, bool extendsSelection);
    void moveCaret(std::size_t position, bool extendsSelection);
    void pressKey(const KeyboardEvent& key);
    void type(std::string_view text);
    void edit(std::size_t from, std::size_t to, std::string_view text);

    std::string _text;
    std::vector<Run> _runs;
    TextFormat _defaultFormat;
    std::optional<TextOutline> _outline;
    mutable std::unique_ptr<TextLayout> _layout;

    double _boxWidth = 100;
    double _boxHeight = 100;
    AutoSize _autoSize = AutoSize::none;
    bool _wraps = false;
    bool _clipsText = true;
    bool _showsEnd = false;
    std::optional<std::uint32_t> _background;
    std::optional<std::uint32_t> _border;

    bool _isEditable = false;
    bool _isSelectable = true;
    bool _isFocused = false;
    std::size_t _caret = 0;
    std::size_t _anchor = 0;  // the other end of the selection
};

}  // namespace platform::classic
