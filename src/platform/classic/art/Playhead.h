#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/classic/MovieClip.h"
#include "platform/classic/art/Catalogue.h"

namespace platform::classic {

class Rasters;

/// Makes the children of a symbol's instance show one frame after another. A layer has an object only
/// while it is on the current frame.
class Playhead {
public:
    /// What a layer takes over from those that it lies in.
    struct Heritage {
        /// For the sliced drawings that have no size of their own.
        std::optional<Extent> size;
        bool isAnimated = false;
        /// Those of the whole instance, made with it.
        std::shared_ptr<Rasters> rasters;
    };

    static std::shared_ptr<MovieClip> instantiate(std::shared_ptr<Catalogue> catalogue, const Symbol& symbol,
                                                  Heritage heritage);

    Playhead(std::shared_ptr<Catalogue> catalogue, const Symbol& symbol, Heritage heritage);

    const Symbol& symbol() const { return _symbol; }
    void show(MovieClip& clip, int frame);

private:
    /// A layer in this instance.
    struct Slot {
        std::shared_ptr<DisplayObject> object;
        const Source* source = nullptr;
        /// The scale that gives the object the layer's `size`.
        Point fit{1, 1};
        /// Of a group.
        Heritage heritage;
        std::vector<Slot> slots;
    };

    void showLayers(const std::vector<Layer>& layers, std::vector<Slot>& slots, Sprite& parent,
                    const Heritage& heritage, int frame);
    Slot makeSlot(const Layer& layer, const Source* source, Heritage heritage, int frame);
    std::shared_ptr<MovieClip> makeClip(const Source* source, const Heritage& heritage);
    static void pose(const Layer& layer, const Slot& slot, int frame, bool isNew);
    static void applyMasks(const std::vector<Layer>& layers, const std::vector<Slot>& slots);

    std::shared_ptr<Catalogue> _catalogue;
    const Symbol& _symbol;
    Heritage _heritage;
    std::vector<Slot> _slots;
};

}  // namespace platform::classic
