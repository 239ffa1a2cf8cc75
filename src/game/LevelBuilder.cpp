/*
 * Turns the children of a level's layout into game objects, choosing by instance name. A first
 * pass makes the objects and only collects the pins, because a pin needs the bodies of the balks
 * it lies on, and these may come later in the layout. The pins are then matched to balks by
 * position. Balks are tracked in two parallel lists, the clips here and the boxes in G::woodBalks,
 * so an index into one serves for the other.
 */
#include "game/LevelBuilder.h"

#include <map>
#include <string>
#include <string_view>

#include "game/CustomHitTest.h"
#include "game/G.h"
#include "game/LevelPictures.h"
#include "game/Units.h"
#include "game/achievements/AchManager.h"
#include "game/objects/Beetle.h"
#include "game/objects/Box.h"
#include "game/objects/Cogwheel.h"
#include "game/objects/EyeHero.h"
#include "game/objects/Magnet.h"
#include "game/objects/Monster.h"
#include "game/objects/Pivot2.h"
#include "game/objects/PivotFree.h"
#include "game/objects/PivotMotor.h"
#include "game/objects/Platform.h"
#include "game/objects/PlatformsSkin.h"
#include "game/objects/RopeCatcher.h"
#include "game/objects/Spikes.h"
#include "game/objects/Star.h"
#include "game/objects/Water.h"
#include "game/objects/ZBox.h"
#include "platform/classic/MovieClip.h"
#include "platform/runtime/Text.h"

namespace game {
namespace {

using Clip = platform::classic::MovieClip;

/// A motor pin's name goes on with its speed in degrees a second: "PivotMotor_-45".
constexpr std::string_view kMotorPinPrefix = "PivotMotor_";

Point at(const Clip& clip) {
    return {clip.x(), clip.y()};
}

double angleOf(const Clip& clip) {
    return toRadians(clip.rotation());
}

void addPlatform(Clip& clip, bool sticky) {
    // The size is taken before rotation because the angle is passed separately; the bounds of the
    // turned clip would be too large.
    G::spawn<Platform>(at(clip), CustomHitTest::unrotatedSize(clip), angleOf(clip), sticky);
}

void addWater(Clip& clip) {
    // A clip's position is its centre, so this is the upper edge: a clip at y 700 with a height of
    // 100 gives 650.
    G::spawn<Water>(platform::toInt32(clip.y() - clip.height() / 2));
}

/// What each instance name makes, of those that need nothing but their own clip.
const std::map<std::string_view, void (*)(Clip&)> kPieces{
    {"Hero", [](Clip& clip) { G::spawn<EyeHero>(at(clip)); }},
    {"Target", [](Clip& clip) { G::spawn<Monster>(at(clip)); }},
    {"Star", [](Clip& clip) { G::spawn<Star>(at(clip)); }},
    {"Spikes", [](Clip& clip) { G::spawn<Spikes>(at(clip), angleOf(clip)); }},
    {"Platform", [](Clip& clip) { addPlatform(clip, false); }},
    {"PlatformSticky", [](Clip& clip) { addPlatform(clip, true); }},
    {"mc_PlatformSkin", [](Clip& clip) { G::spawn<PlatformsSkin>(clip); }},
    {"ZBox", [](Clip& clip) { G::spawn<ZBox>(at(clip), angleOf(clip)); }},
    {"MagnetOn", [](Clip& clip) { G::spawn<Magnet>(at(clip), true); }},
    {"MagnetOff", [](Clip& clip) { G::spawn<Magnet>(at(clip), false); }},
    {"MotorCircleR", [](Clip& clip) { G::spawn<Cogwheel>(at(clip), 1); }},
    {"MotorCircleL", [](Clip& clip) { G::spawn<Cogwheel>(at(clip), -1); }},
    {"RopeCatcher", [](Clip& clip) { G::spawn<RopeCatcher>(at(clip)); }},
    {"Water", addWater},
};

b2Body& balkBody(std::size_t index) {
    // Holds only if G::woodBalks was empty when the build began, as otherwise its indices would be
    // shifted against those of _balks. at() throws for an index out of range.
    return *G::woodBalks.at(index)->physicsBody;
}

}  // namespace

void LevelBuilder::build(const platform::classic::Sprite& layout) {
    PhysicsSystem::renewIfEmpty();
    LevelPictures::beginBuild();
    // Only movie clips can be pieces; other children are skipped. The lists hold plain pointers to
    // the clips, so the layout must outlive the build.
    for (const auto& child : layout.children()) {
        if (auto* clip = dynamic_cast<Clip*>(child.get())) addPiece(*clip);
    }
    // Fixed pins are made before joining pins, whatever their order in the layout, and this is
    // also their order in G::objects.
    for (Clip* pin : _fixedPins) addFixedPin(*pin);
    for (Clip* pin : _joiningPins) addJoiningPin(*pin);
    LevelPictures::endBuild();
}

void LevelBuilder::addPiece(Clip& clip) {
    const std::string& name = clip.name();
    // The table is asked first. Names that neither it nor the branches below know make nothing and
    // raise no error.
    if (const auto piece = kPieces.find(name); piece != kPieces.end()) {
        piece->second(clip);
    } else if (name == "WoodBalk") {
        addBalk(clip);
    } else if (name == "mc_Bug") {
        // The beetle is left out when the achievements already report one for this level.
        if (!AchManager::isBeetleExists(_level)) G::spawn<Beetle>(at(clip));
    } else if (name == "Pivot" || name.starts_with(kMotorPinPrefix)) {
        _fixedPins.push_back(&clip);
    } else if (name == "Pivot2" || name == "PivotFree") {
        _joiningPins.push_back(&clip);
    }
}

void LevelBuilder::addBalk(Clip& clip) {
    const auto balk = G::spawn<Box>(at(clip), CustomHitTest::unrotatedSize(clip), angleOf(clip));
    // Both lists must grow together, and before the early return below, or balksUnder() would give
    // indices of the wrong boxes.
    G::woodBalks.push_back(balk);
    _balks.push_back(&clip);

    // Balks whose symbol has another name keep the graphics that Box gave them.
    if (!clip.symbolName().starts_with("mc_WoodBalk_")) return;
    balk->graphicsBody->addAnimationFromCache(clip.symbolName());
    scene::smooth(*balk->graphicsBody);
}

void LevelBuilder::addFixedPin(Clip& pin) const {
    // Makes a separate object for each balk under the pin: two overlapping balks get two, and a
    // pin over none gets nothing.
    for (const std::size_t balk : balksUnder(pin)) {
        if (pin.name() == "Pivot") {
            G::spawn<Pivot>(at(pin), angleOf(pin), pin, balkBody(balk));
        } else {
            // "PivotMotor_-45" loses its 11 leading characters, which leaves "-45" and a speed of
            // -45.
            const double speed = platform::textToNumber(pin.name().substr(kMotorPinPrefix.size()));
            G::spawn<PivotMotor>(at(pin), angleOf(pin), pin, balkBody(balk), platform::toInt32(speed));
        }
    }
}

void LevelBuilder::addJoiningPin(Clip& pin) const {
    const std::vector<std::size_t> balks = balksUnder(pin);
    // A joint needs two bodies, so a pin over fewer makes nothing. Over three or more, the first
    // two in layout order are joined and the rest are left alone.
    if (balks.size() < 2) return;
    if (pin.name() == "Pivot2") {
        G::spawn<Pivot2>(at(pin), angleOf(pin), pin, balkBody(balks[0]), balkBody(balks[1]));
    } else {
        G::spawn<PivotFree>(at(pin), angleOf(pin), pin, balkBody(balks[0]), balkBody(balks[1]));
    }
}

std::vector<std::size_t> LevelBuilder::balksUnder(const Clip& pin) const {
    std::vector<std::size_t> found;
    for (std::size_t index = 0; index < _balks.size(); ++index) {
        // Tests the pin's position, not its area, against the turned rectangle of the balk. Pins
        // and balks are children of one layout, so their coordinates compare directly.
        if (CustomHitTest::Check(*_balks[index], at(pin))) found.push_back(index);
    }
    return found;
}

}  // namespace game
