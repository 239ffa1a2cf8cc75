/*
 * Builds the panel of a won level and animates it from the ticks of the lids. The score climbs
 * towards its final value, and the rating starts to fade in once half of it is reached. The panel
 * reports itself as animating until both are done, which keeps the ticks meaningful after the lids
 * have come to rest.
 */
#include "game/screens/GameMenuStyle.h"

#include <array>
#include <cmath>
#include <memory>
#include <string>

#include "game/Sounds.h"

namespace game {
namespace {

constexpr int kStarPlaces = 3;
constexpr std::array<const char*, kStarPlaces + 1> kRatings{"Passable!", "Good!", "Great!", "Excellent!"};

constexpr double kReplayButtonX = 160;
constexpr double kNextButtonX = 468;
constexpr double kStarSpacing = 130;
constexpr Point kScoreOffset{0, 80};
constexpr Point kRatingOffset{0, -125};
constexpr int kScoreSize = 25;
constexpr int kRatingSize = 35;

/// Each tick the count covers this share of what is left, and all of it when fewer points than these are.
constexpr double kCountShare = 0.1;
constexpr double kCountSnap = 50;
constexpr double kRatingFadePerTick = 0.05;

}  // namespace

GameMenuStyle::GameMenuStyle(int nextLevel, int stars, int score) : _currLevel(nextLevel), _currScore(score) {
    addButton("mc_NextLevelButton", kNextButtonX)->eventDown.add(this, &GameMenuStyle::onPlayClick);
    addButton("mc_NextReplayButtonBroun", kReplayButtonX)->eventDown.add(this, &GameMenuStyle::onReplayClick);
    addStars(stars);

    _scoreLabel = scene::makeLabel("", kScoreSize, kYellow, tag::kOnLid);
    addCentred(_scoreLabel, kScoreOffset);

    // Zero to three stars pick one of the four words; a count outside that range leaves the rating
    // blank instead of making `at` throw.
    const char* rating = stars >= 0 && stars <= kStarPlaces ? kRatings.at(stars) : "";
    _preobodrLabel = scene::makeLabel(rating, kRatingSize, kYellow, tag::kOnLid);
    _preobodrLabel->setAlpha(0);
    addCentred(_preobodrLabel, kRatingOffset);
}

void GameMenuStyle::Refresh() {
    PanelStyle::Refresh();
    _animatingScore = 0;
}

void GameMenuStyle::Update(Point top, Point bottom) {
    PanelStyle::Update(top, bottom);

    // A score of 1000 shows 100 after the first tick and 190 after the second.
    _animatingScore += (_currScore - _animatingScore) * kCountShare;
    // The shares alone would only creep towards the score, so the last stretch is jumped. This
    // also makes the two values exactly equal, which isAnimating relies on.
    if (_currScore - _animatingScore < kCountSnap) _animatingScore = _currScore;
    _scoreLabel->setText("Score: " + std::to_string(std::lround(_animatingScore)));

    // A score of zero meets this on the first tick. From there the fade takes about 20 ticks.
    if (2 * _animatingScore >= _currScore) {
        _preobodrLabel->setAlpha(_preobodrLabel->alpha() + kRatingFadePerTick);
    }
}

bool GameMenuStyle::isAnimating() const {
    return _animatingScore != _currScore || _preobodrLabel->alpha() < 1;
}

void GameMenuStyle::onMainMenuClick(ZelButton& /*button*/) {
    dismissFor({StateManager::LEVEL_SELECT_MENU});
    sounds::returnToMenuMusic();
}

void GameMenuStyle::addStars(int count) {
    for (int place = 0; place < kStarPlaces; ++place) {
        auto star = std::make_shared<ZelActor>();
        if (place < count) {
            star->addAnimationFromCache("mc_BigStar", "On");
        } else {
            star->addAnimationFromCache("mc_BigStarPlace", "Off");
        }
        star->tag = tag::kOnLid;
        // Places 0, 1 and 2 land at -130, 0 and 130, so the row is centred on the lid.
        addCentred(star, {(place - 1) * kStarSpacing, 0});
    }
}

void GameMenuStyle::onPlayClick(ZelButton& /*button*/) {
    dismissFor({StateManager::GAME, _currLevel});
}

void GameMenuStyle::onReplayClick(ZelButton& /*button*/) {
    // The panel holds the number of the following level, so the one just won is one less.
    dismissFor({StateManager::GAME, _currLevel - 1});
}

}  // namespace game
