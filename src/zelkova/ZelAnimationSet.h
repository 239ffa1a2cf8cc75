#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "zelkova/ZelAnimation.h"
#include "zelkova/ZelStorage.h"

namespace zelkova {

/// What actors, masks and buttons have in common: a table of animations by key, one of them current.
class ZelAnimationSet {
public:
    using Key = std::optional<std::string>;

    virtual ~ZelAnimationSet() = default;

    /// Without a key, under the animation's name.
    void addAnimation(const std::shared_ptr<ZelAnimation>& animation, const Key& key = {},
                      bool switchTo = true);
    void addAnimationFromCache(std::string_view cacheKey, const Key& key = {}, bool switchTo = true);
    /// Does nothing for the current key, and throws std::out_of_range for one that is not in the table.
    void switchAnimation(const std::string& key);
    const Key& currentAnimation() const { return _curAnimName; }

    std::shared_ptr<ZelAnimation> _curAnim;

protected:
    /// What the table keeps: a copy, since a movie clip can stand at only one place.
    virtual std::shared_ptr<ZelAnimation> entryFor(const std::shared_ptr<ZelAnimation>& animation,
                                                   const std::string& key) const;
    virtual std::string missingAnimationMessage(const std::string& key) const = 0;
    /// `_curAnim` has just taken the place of `previous`, which may be null.
    virtual void onAnimationSwitched(const ZelAnimation* previous) = 0;

    void destroyAnimations();

    ZelStorage<std::shared_ptr<ZelAnimation>> _animations;
    Key _curAnimName;
};

}  // namespace zelkova
