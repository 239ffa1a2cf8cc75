/*
 * Plays one short tone under two names, an effect and a piece of music, and checks volume,
 * panning, lifetime and reuse. Sounds come from the manager's play and change as frames run, so
 * the tests step time before they read a new state. The music and sound switches are static
 * members of ZelSoundManager, shared by all its users, while volume and mute belong to the
 * manager.
 */
#include <array>
#include <limits>
#include <memory>
#include <string>
#include <utility>

#include "Framework.h"
#include "support/Tone.h"
#include "zelkova/ZelSoundManager.h"

namespace zelkova {
namespace {

class Sound : public Framework {
protected:
    Sound() {
        for (const char* name : {"Beep", "MenuMusic"}) sounds.addEmbedded({name, tone});
    }

    std::shared_ptr<ZelEntity> entityAt(double x) {
        auto entity = group->add(std::make_shared<ZelEntity>());
        entity->reset(x, 240);
        return entity;
    }

    const std::string tone = support::toneBytes();  // 500 ms
    ZelSoundManager& sounds = *ZelG::sounds;
};

TEST_F(Sound, FollowsItsSwitchAndTheMasterVolumeFromTheNextUpdate) {
    ZelSoundManager::isMusicEnabled = false;
    // With music switched off, a sound with this practically endless repeat count is still
    // created, but silent, so it can be heard once the switch is turned on.
    const auto music = sounds.play("MenuMusic", nullptr, true, std::numeric_limits<int>::max());
    const auto effect = sounds.play("Beep");
    EXPECT_THAT((std::array{music->volume(), effect->volume()}), ElementsAre(0, 1));
    EXPECT_EQ(sounds.play("MenuMusic", nullptr, true), nullptr);

    std::swap(ZelSoundManager::isMusicEnabled, ZelSoundManager::isSoundEnabled);
    sounds.volume = 0.5;
    sounds.mute = true;
    frames();
    // The swap has turned music on and effects off. Music takes the master volume of 0.5 although
    // mute is set.
    EXPECT_THAT((std::array{music->volume(), effect->volume()}), ElementsAre(0.5, 0));
    EXPECT_EQ(sounds.play("Beep"), nullptr);
}

TEST_F(Sound, DiesAtItsEndAndIsThenReused) {
    const auto first = sounds.play("Beep");
    // Destroying itself on completion takes this sound out of the dead ones, so the first is the
    // single one left to reuse. The length still ends at 3.
    sounds.play("Beep")->eventComplete.add([](ZelSound& sound) { sound.destroy(); });
    sounds.play("MenuMusic");
    // An effect has 500 - 25 = 475 ms left to play and is over by 480 ms; the music plays its full
    // 500 ms and is not.
    run.runFor(480ms);
    EXPECT_FALSE(sounds.isPlaying("Beep")) << "an effect starts 25 ms in";
    EXPECT_TRUE(sounds.isPlaying("MenuMusic"));
    EXPECT_EQ(sounds.numDead(), 1);
    EXPECT_EQ(sounds.play("Beep"), first);
    EXPECT_EQ(sounds.length(), 3);
}

TEST_F(Sound, IsHeardFromTheCameraOrTheListenersAndStoppedByItsSource) {
    const auto near = sounds.play("Beep", entityAt(320 + 250), false, 9);
    const auto far = sounds.play("MenuMusic", entityAt(320 - 600), false, 9);
    // Volume falls and pan grows with distance over 500 units: 250 to the right gives 0.5 and 0.5,
    // while 600 to the left is past the range and is held at 0 and -1.
    EXPECT_THAT((std::array{near->volume(), near->pan(), far->volume(), far->pan()}),
                ElementsAre(0.5, 0.5, 0, -1));

    sounds.addListener(near->source());
    sounds.addListener(entityAt(320));
    frames();
    // One listener is at the source and one 250 away, so the values lie halfway: 0.75 between 1
    // and 0.5, and 0.25 between 0 and 0.5.
    EXPECT_THAT((std::array{near->volume(), near->pan()}), ElementsAre(0.75, 0.25));
    ZelSoundManager::isSoundEnabled = false;
    frames();
    EXPECT_EQ(near->volume(), 0);

    const auto other = sounds.play("Beep", far->source());
    sounds.stop("Beep", near->source());
    EXPECT_THAT((std::array{near->exists, other->exists}), ElementsAre(false, true));
}

TEST_F(Sound, FadesOutIntoAPauseAndGoesOnFromThere) {
    const auto sound = sounds.play("Beep", entityAt(320), false, 2);
    sound->fadeOut(0.3, true);
    // Five frames of about 33 ms cover roughly half of the 0.3 s fade.
    frames(5);
    EXPECT_NEAR(sound->volume(), 0.5, 0.1);
    run.runFor(5s);

    sound->fadeIn(0.3);
    frames(4);
    EXPECT_NEAR(sound->volume(), 0.5, 0.1);
    // The pause came about 300 ms into a total of 1000 ms, which leaves almost 700 ms. Four frames
    // and 450 ms use about 580 of them, and the next 200 ms pass the end.
    run.runFor(450ms);
    EXPECT_TRUE(sound->exists) << "the rest of one repeat and the whole of the other";
    run.runFor(200ms);
    EXPECT_FALSE(sound->exists);
}

TEST_F(Sound, WarnsOfAMissingNameAndKeepsItLiveUntilStopped) {
    sounds.play("Nothing");
    // Four times the tone's length: without data the sound has no end to reach and lives until
    // stopAll.
    run.runFor(2s);
    EXPECT_THAT(logged, ElementsAre("WARNING: Missing sound \"Nothing\"."));
    EXPECT_TRUE(sounds.isPlaying("Nothing"));
    sounds.stopAll();
    EXPECT_EQ(sounds.numLiving(), 0);
}

}  // namespace
}  // namespace zelkova
