/*
 * Turns a symbol's layers into display objects and keeps them in step with a frame number. A clip
 * gets its own Playhead from instantiate, and every later show walks the same layers against the
 * same slots, where the objects live between frames. An object goes when its layer leaves the
 * frame or changes source. Groups are walked by recursion within one Playhead, while a nested
 * symbol gets a Playhead of its own. Heritage passes down by copy, except for the rasters, which
 * are shared.
 */
#include "platform/classic/art/Playhead.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "platform/classic/TextField.h"
#include "platform/classic/art/DrawingClip.h"

namespace platform::classic {
namespace {

// The three frames of a button are too few to repay rasterising its parts.
constexpr int kFewestAnimatedFrames = 4;

std::shared_ptr<TextField> makeText(const LayerText& text) {
    auto field = std::make_shared<TextField>();
    field->setDefaultTextFormat(text.format);
    field->setText(text.words);
    field->setOutline(text.outline);
    field->setEditable(text.isInput);
    field->setSelectable(text.isInput);
    field->setClipsText(text.isInput);
    if (text.box) {
        field->setWidth(text.box->width);
        field->setHeight(text.box->height);
        field->setWordWrap(text.wraps);
        return field;
    }
    // Without a box the width is left to the autosizing, so text.wraps is not read.
    field->setWidth(0);
    switch (text.format.align) {
        case TextAlign::left: field->setAutoSize(TextField::AutoSize::left); break;
        case TextAlign::center: field->setAutoSize(TextField::AutoSize::center); break;
        case TextAlign::right: field->setAutoSize(TextField::AutoSize::right); break;
    }
    return field;
}

// Compares contents, so that a key naming the same source again keeps the object and its state.
// Two null sources are equal by pointer and never read.
bool isSame(const Source* one, const Source* other) {
    return one == other || (one->symbol == other->symbol && one->path == other->path && one->id == other->id);
}

// Bounds of 50 by 20 and a size of 100 by 30 give (2, 1.5). Empty bounds give 1, as there is
// nothing to divide by.
Point fitOf(const DisplayObject& object, Extent size) {
    const Rect own = object.bounds();
    return own.isEmpty() ? Point{1, 1} : Point{size.width / own.width, size.height / own.height};
}

}  // namespace

// The constructor makes no children, so frame 1 is shown before the clip is handed out. The
// Playhead holds the symbol by reference, so the symbol must outlive the clip.
std::shared_ptr<MovieClip> Playhead::instantiate(std::shared_ptr<Catalogue> catalogue, const Symbol& symbol,
                                                 Heritage heritage) {
    auto clip = std::make_shared<MovieClip>();
    clip->_playhead = std::make_unique<Playhead>(std::move(catalogue), symbol, std::move(heritage));
    clip->_playhead->show(*clip, 1);
    return clip;
}

Playhead::Playhead(std::shared_ptr<Catalogue> catalogue, const Symbol& symbol, Heritage heritage)
    : _catalogue(std::move(catalogue)), _symbol(symbol), _heritage(std::move(heritage)) {
    // Never cleared on the way down: a symbol of 3 frames inside an animated one counts as
    // animated too.
    if (symbol.hasKeys && symbol.frames >= kFewestAnimatedFrames) _heritage.isAnimated = true;
    if (!_heritage.rasters) _heritage.rasters = std::make_shared<Rasters>();
}

void Playhead::show(MovieClip& clip, int frame) {
    showLayers(_symbol.layers, _slots, clip, _heritage, frame);
}

// The slot at an index belongs to the layer at that index, so the order of the layers must not
// change between calls.
void Playhead::showLayers(const std::vector<Layer>& layers, std::vector<Slot>& slots, Sprite& parent,
                          const Heritage& heritage, int frame) {
    slots.resize(layers.size());
    // Counts only the layers on this frame. With the second of three missing, the third stands at
    // 1; when the second returns, it goes in at 1, before the third.
    int depth = 0;
    for (std::size_t index = 0; index < layers.size(); ++index) {
        const Layer& layer = layers[index];
        Slot& slot = slots[index];
        const bool exists = frame >= layer.from && frame <= layer.to;
        const Source* source = layer.source.at(frame, layer.from).get();
        // The exchange empties the whole slot, nested slots included, while its temporary keeps
        // the object alive until removeChild returns. A layer that only changed source gets its
        // new object further down in the same pass.
        if (slot.object && (!exists || !isSame(source, slot.source))) {
            parent.removeChild(*std::exchange(slot, {}).object);
        }
        if (!exists) continue;

        const bool isNew = !slot.object;
        // A new group's children are already shown at this frame by makeSlot, so only a group that
        // stays is walked here.
        if (isNew) {
            slot = makeSlot(layer, source, heritage, frame);
        } else if (layer.kind == Layer::Kind::group) {
            showLayers(layer.layers, slot.slots, static_cast<Sprite&>(*slot.object), slot.heritage, frame);
        }
        if (isNew || layer.keyCount() > 0) pose(layer, slot, frame, isNew);
        if (isNew) parent.addChildAt(slot.object, depth);
        ++depth;
    }
    // Comes last because a mask may lie later in the list than what it masks, or have been
    // replaced in this pass.
    applyMasks(layers, slots);
}

// The heritage is a copy, so a size set or dropped here reaches this layer and what lies in it,
// but not its siblings.
Playhead::Slot Playhead::makeSlot(const Layer& layer, const Source* source, Heritage heritage, int frame) {
    if (layer.size) heritage.size = layer.size;
    const bool isLaidOut = heritage.size && (source != nullptr ? _catalogue->takesSize(*source)
                                                               : _catalogue->takeSize(layer.layers));
    if (!isLaidOut) heritage.size.reset();

    Slot slot{.source = source, .heritage = heritage};
    if (layer.text) {
        slot.object = makeText(*layer.text);
    } else {
        const std::shared_ptr<MovieClip> clip = makeClip(source, heritage);
        if (heritage.size) clip->_box = heritage.size->centred();
        showLayers(layer.layers, slot.slots, *clip, heritage, frame);
        slot.object = clip;
    }
    slot.object->setName(layer.name);
    // Measured once the children are shown, and kept as long as the slot. An inherited size is
    // never turned into a scale.
    if (layer.size && !isLaidOut) slot.fit = fitOf(*slot.object, *layer.size);
    return slot;
}

std::shared_ptr<MovieClip> Playhead::makeClip(const Source* source, const Heritage& heritage) {
    if (source == nullptr) return std::make_shared<MovieClip>();
    if (source->symbol != nullptr) return instantiate(_catalogue, *source->symbol, heritage);
    return std::make_shared<DrawingClip>(_catalogue->drawing(*source), heritage.size,
                                         heritage.isAnimated ? heritage.rasters : nullptr);
}

// What has no keys is set once, so that code can still show, hide and fade a layer that moves.
void Playhead::pose(const Layer& layer, const Slot& slot, int frame, bool isNew) {
    DisplayObject& object = *slot.object;
    const Pose pose = layer.poseAt(frame);
    object.setPosition(pose.position);
    object.setRotation(pose.rotation);
    object.setSkew(pose.skew);
    // The fit multiplies the keyed scale: a fit of 2 and a scale of 1.5 set 3.
    object.setScaleX(pose.scaleX * slot.fit.x);
    object.setScaleY(pose.scaleY * slot.fit.y);
    if (isNew || !layer.alpha.keys.empty())
        object.setAlpha(std::clamp(layer.alpha.at(frame, layer.from), 0.0, 1.0));
    if (isNew || !layer.visible.keys.empty())
        object.setVisible(layer.visible.at(frame, layer.from) && !layer.isMask);

    // The cast relies on the object coming from makeClip, so a text layer must not have a held
    // frame.
    if (const int held = layer.heldFrame.at(frame, layer.from); held > 0) {
        auto& clip = static_cast<MovieClip&>(object);
        clip._isHeld = true;
        clip.showFrame(held);
    }
}

// Finds each mask by name among the siblings, the first match winning; its index in the layers is
// also that of its slot.
void Playhead::applyMasks(const std::vector<Layer>& layers, const std::vector<Slot>& slots) {
    for (std::size_t index = 0; index < layers.size(); ++index) {
        if (layers[index].clip.empty() || !slots[index].object) continue;
        const auto isItsMask = [&](const Layer& sibling) { return sibling.name == layers[index].clip; };
        const auto mask = std::find_if(layers.begin(), layers.end(), isItsMask);
        slots[index].object->setMask(slots[mask - layers.begin()].object);
    }
}

}  // namespace platform::classic
