#pragma once

#include <vector>

namespace platform::classic {
class MovieClip;
class Sprite;
}  // namespace platform::classic

namespace game {

/// Makes a level's objects from the named children of its layout, and then joins its pins to its balks.
class LevelBuilder {
public:
    explicit LevelBuilder(int level) : _level(level) {}

    void build(const platform::classic::Sprite& layout);

private:
    using Clip = platform::classic::MovieClip;

    void addPiece(Clip& clip);
    void addBalk(Clip& clip);
    void addFixedPin(Clip& pin) const;
    void addJoiningPin(Clip& pin) const;
    /// Indices into `G::woodBalks`.
    std::vector<std::size_t> balksUnder(const Clip& pin) const;

    int _level;
    std::vector<Clip*> _balks;
    std::vector<Clip*> _fixedPins;
    std::vector<Clip*> _joiningPins;
};

}  // namespace game
