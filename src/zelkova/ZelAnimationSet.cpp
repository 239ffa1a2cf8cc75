/*
 * Fills a table of animations and switches between them. An added animation passes through
 * entryFor(), which by default stores a copy named after the key; a switch then makes the table's
 * entry current and calls onAnimationSwitched(), where the subclass shows it.
 */
#include "zelkova/ZelAnimationSet.h"

#include <stdexcept>
#include <utility>

namespace zelkova {

void ZelAnimationSet::addAnimation(const std::shared_ptr<ZelAnimation>& animation, const Key& key,
                                   bool switchTo) {
    const std::string name = key.value_or(animation->name);
    _animations.set(name, entryFor(animation, name));
    if (switchTo) switchAnimation(name);
}

void ZelAnimationSet::addAnimationFromCache(std::string_view cacheKey, const Key& key, bool switchTo) {
    addAnimation(ZelAnimation::fromCache(cacheKey), key, switchTo);
}

void ZelAnimationSet::switchAnimation(const std::string& key) {
    if (key == _curAnimName) return;
    if (!_animations.containsKey(key)) throw std::out_of_range(missingAnimationMessage(key));

    // `previous` shares ownership, so the old animation lives until the hook returns, even if the
    // table has dropped it.
    const auto previous = std::exchange(_curAnim, _animations.get(key));
    _curAnimName = key;
    onAnimationSwitched(previous.get());
}

std::shared_ptr<ZelAnimation> ZelAnimationSet::entryFor(const std::shared_ptr<ZelAnimation>& animation,
                                                        const std::string& key) const {
    return animation->copy(key);
}

void ZelAnimationSet::destroyAnimations() {
    for (const auto& [key, animation] : _animations) animation->destroy();
    _animations.clear();
}

}  // namespace zelkova
