/*
 * Tests playback at two levels. Sound is played on a run without a device, where position and
 * completion follow the run's clock, and Voice is mixed straight into sample buffers. The expected
 * numbers rest on a test tone of 500 ms, and on the rule that each round begins again at the start
 * offset, not at zero.
 */
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/audio/Sound.h"
#include "platform/audio/Voice.h"
#include "support/LoopbackServer.h"
#include "support/TestRun.h"
#include "support/Tone.h"

namespace platform {
namespace {

using namespace std::chrono_literals;

TEST(SoundTest, WithoutADeviceItKeepsItsPositionAndCompletesOnTime) {
    support::TestRun run;
    const auto sound = Sound::fromBytes(support::toneBytes());
    auto channel = sound->play(100, 2, {});
    // The callback drops the test's own hold on the channel that is calling it, which must be
    // harmless. The empty pointer then serves as the sign of completion.
    channel->setOnComplete([&] { channel.reset(); });
    const auto stopped = sound->play(0, 1, {});
    const auto endless = sound->play(0, INT32_MAX, {});
    for (const auto& other : {stopped, endless}) other->setOnComplete([] { ADD_FAILURE(); });

    run.runFor(450ms);
    stopped->stop();
    // Each round runs from 100 to 500, which is 400 ms. After 450 ms the second round is 50 ms
    // old, so the position is 100 + 50, and the end comes at 2 * 400 = 800.
    EXPECT_EQ(channel->position(), 150);
    ASSERT_TRUE(run.runUntil([&] { return !channel; }));
    EXPECT_EQ(milliseconds(), 800U);
    // An hour gives the endless sound time to complete wrongly, and the stopped one time to move
    // on from 450.
    run.runFor(1h);
    EXPECT_EQ(stopped->position(), 450);
}

TEST(SoundTest, AStreamedSoundPlaysOnArrivalAndAMissingOneJustCompletes) {
    support::LoopbackServer server;
    server.answer("/tone.ogg", {.body = support::toneBytes()});
    server.answer("/rubbish.ogg", {.body = "rubbish"});
    support::TestRun run;
    for (const auto& [path, endsAt] :
         {std::pair{"/tone.ogg", 500}, {"/rubbish.ogg", 0}, {"/missing.ogg", 0}}) {
        const auto sound = Sound::fromAddress(server.address() + path);
        // Played at once, before the data can have arrived. Bytes that cannot be decoded and a
        // path without an answer must still complete, at position 0, or a caller would wait for
        // ever.
        const auto channel = sound->play(0, 1, {});
        bool isComplete = false;
        channel->setOnComplete([&] { isComplete = true; });
        EXPECT_TRUE(run.runUntil([&] { return isComplete; })) << path;
        EXPECT_EQ(channel->position(), endsAt) << path;
    }
}

TEST(VoiceTest, LoopsWithoutAGapAtItsVolumeAndPanAndThenEnds) {
    Voice voice(std::make_shared<Recording>(support::toneBytes()), 0ms, 2, {.volume = 0.5, .pan = 0.5});
    // Two rounds of half a second fill exactly kSampleRate samples, and the 100 beyond them must
    // stay silent.
    std::vector<StereoSample> samples(Voice::kSampleRate + 100);
    voice.mixInto(samples);
    EXPECT_TRUE(voice.isFinished());
    EXPECT_EQ(samples.back().right, 0);
    for (int i = 0; i < Voice::kSampleRate - 1; ++i) {
        // Half a second holds 220 whole waves of 440 Hz, so one unbroken sine describes both
        // rounds and a gap at the join would show. The pan of 0.5 halves the left side: 0.5 * 0.5
        // = 0.25.
        const double tone = 0.5 * std::sin(2 * M_PI * 440 * i / Voice::kSampleRate);
        ASSERT_NEAR(samples[i].left, 0.25 * tone, 0.02) << i;
        ASSERT_NEAR(samples[i].right, 0.5 * tone, 0.04) << i;
    }
}

TEST(VoiceTest, SkipsAcrossItsLoopsAndEndsOnTime) {
    Voice voice(std::make_shared<Recording>(support::toneBytes()), 100ms, 3, {});
    // Three rounds of 400 ms make 1200, so 100 ms are left. Each buffer holds 60 ms: the first
    // ends within the sound, the second passes its end at 120.
    voice.skip(1100ms);
    std::vector<StereoSample> samples(Voice::kSampleRate * 6 / 100);
    voice.mixInto(samples);
    EXPECT_FALSE(voice.isFinished());
    voice.mixInto(samples);
    EXPECT_TRUE(voice.isFinished());
}

}  // namespace
}  // namespace platform
