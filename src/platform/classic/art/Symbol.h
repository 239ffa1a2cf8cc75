#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/classic/TextFormat.h"
#include "platform/classic/art/Slices.h"
#include "platform/classic/art/Track.h"

namespace platform::classic {

struct Symbol;

/// What a `place` layer shows: a symbol, or else a drawing.
struct Source {
    const Symbol* symbol = nullptr;
    std::string path;
    /// Empty for the whole file.
    std::string id;
    /// "file:line", for errors in a drawing that come to light only when it is read.
    std::string place;
};

struct LayerText {
    std::string words;
    TextFormat format{.font = "HoboStd", .size = 16};
    std::optional<Extent> box;
    bool wraps = false;
    std::optional<TextOutline> outline;
    bool isInput = false;
};

/// Where something lies in its parent.
struct Pose {
    Point position;
    double rotation = 0;
    double skew = 0;
    double scaleX = 1;
    double scaleY = 1;

    Matrix matrix() const;
    /// This pose inside one that has no skew.
    Pose within(const Pose& outer) const;
};

struct Layer {
    enum class Kind : std::uint8_t { place, group, text };

    Kind kind = Kind::group;
    std::string name;
    int from = 1;
    int to = std::numeric_limits<int>::max();
    Point pivot;
    std::optional<Extent> size;
    /// The name of the sibling that masks it.
    std::string clip;
    bool isMask = false;

    Track<double> x, y, rotation, skew;
    Track<double> scaleX{1}, scaleY{1}, alpha{1};
    Track<bool> visible{true};
    /// 0 lets the symbol loop.
    Track<int> heldFrame;
    Track<std::shared_ptr<const Source>> source;
    /// The placings of the prefabs that the layer came with, the innermost first.
    std::vector<Pose> placings;

    std::shared_ptr<const LayerText> text;
    std::vector<Layer> layers;

    Pose poseAt(int frame) const;
    /// Of the layer itself, not of those in it.
    std::size_t keyCount() const;
    void dropKeys();
};

/// A symbol or a prefab, with `like` and the prefabs in it resolved.
struct Symbol {
    std::string name;
    bool isPrefab = false;
    int frames = 1;
    std::vector<Layer> layers;

    bool hasKeys = false;
    /// At most how many objects an instance has, and how deeply they are nested.
    std::int64_t objectCount = 1;
    int depth = 1;
};

}  // namespace platform::classic
