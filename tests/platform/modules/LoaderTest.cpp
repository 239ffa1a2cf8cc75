/*
 * Puts code modules, pictures and artwork through a Loader and checks what arrives, what is
 * refused and what is left after unloading. The fixture's load() writes the bytes to a file,
 * starts a new Loader on it and turns the run's loop until a listener has filled in the outcome.
 * What the probe module does shows in lines that it traces, which the run counts over the whole
 * test, and in the children of the stage.
 */
#include <array>
#include <cstddef>
#include <exception>
#include <memory>
#include <stdexcept>
#include <string>

#include <gmock/gmock.h>

#include "platform/classic/Pixels.h"
#include "platform/classic/Stage.h"
#include "platform/classic/SymbolLibrary.h"
#include "platform/modules/Loader.h"
#include "support/TestRun.h"
#include "support/Tone.h"

namespace platform {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

class LoaderTest : public testing::Test {
protected:
    /// Gives "complete" or the error's text.
    std::string load(Loader::Content accepted, const std::string& bytes) {
        // The loader of an earlier call leaves the stage first, as the tests count the stage's
        // children.
        if (loader) loader->removeFromParent();
        loader = std::make_shared<Loader>(accepted);
        stage->addChild(loader);
        // The wait below ends as soon as there is an outcome, so one left from an earlier call
        // would end it at once.
        outcome.clear();
        loader->addEventListener(Loader::kComplete, [this] { outcome = "complete"; });
        loader->addEventListener(ErrorEvent::kLoadError, [this](ErrorEvent& event) { outcome = event.text; });
        writeFile(storagePath("content"), bytes);
        loader->load({storagePath("content"), Reach::files});
        // ASSERT_TRUE cannot be used in a function that returns a value; without an outcome the
        // text returned is empty.
        EXPECT_TRUE(run.runUntil([this] { return !outcome.empty(); }));
        return outcome;
    }

    int uncaughtErrors = 0;
    support::TestRun run{{.onUncaughtError = [this](const std::exception&) { ++uncaughtErrors; }}};
    std::string probeBytes = readFile(support::testFolder() + "/probe.module");
    std::shared_ptr<classic::Stage> stage = std::make_shared<classic::Stage>(Size{64, 64});
    std::shared_ptr<Loader> loader;
    std::string outcome;
};

TEST_F(LoaderTest, AModuleThatUnloadsItselfLeavesNothingBehindAndStartsAfreshEachTime) {
    // The loader is looked up when quit is called, so the one function serves the loaders of all
    // five rounds.
    const Value::Function quit = [this](const Value::List&) {
        loader->unloadAndStop();
        return Value();
    };
    // The module has to start afresh in each round, with loads at 1 again, while the traced counts
    // add up.
    for (int round = 1; round <= 5; ++round) {
        ASSERT_EQ(load(Loader::Content::code, probeBytes), "complete");
        EXPECT_EQ(loader->declaredFrameRate(), 24);
        const auto probe = loader->findClass("test.Probe");
        EXPECT_EQ(probe->get("loads"), Value(1));

        probe->call("start", {support::toneBytes()});
        stage->advanceFrame();
        // The probe ticks every 100 ms, so 250 ms bring two ticks, at 100 and 200.
        run.runFor(250ms);
        EXPECT_EQ(stage->numChildren(), 2);

        probe->call("quitSoon", {quit});
        run.runFor(1s);
        stage->advanceFrame();
        // The probe traces this line after quit has returned, so the task that unloads its own
        // module still runs to its end.
        EXPECT_EQ(run.traced("probe: still running"), round);
        // Still two a round: the second that has just passed would have brought ten more ticks
        // from a running timer.
        EXPECT_EQ(run.traced("probe: tick"), 2 * round);
        EXPECT_EQ(run.traced("probe: frame"), round);
        EXPECT_EQ(run.traced("probe: sound ended"), 0);
        // The probe's badge is gone from the stage and the loader remains.
        EXPECT_EQ(stage->numChildren(), 1);
        // The test still holds the class object, but it refuses use once its module is unloaded.
        EXPECT_THROW(probe->get("loads"), std::invalid_argument);
        // The maps file lists what is mapped into this process, so this shows that the module's
        // code has left memory and has not merely stopped.
        EXPECT_THAT(readFile("/proc/self/maps"), testing::Not(HasSubstr("memfd:module")));
    }
}

TEST_F(LoaderTest, AnUncaughtErrorIsReportedAndTheModuleRunsOnUntilTheRunEnds) {
    ASSERT_EQ(load(Loader::Content::code, probeBytes), "complete");
    // From here on outcome, which holds "complete", takes the text of the uncaught error.
    loader->addEventListener(ErrorEvent::kUncaughtError, [this](ErrorEvent& event) { outcome = event.text; });
    loader->findClass("test.Probe")->call("failSoon");
    // Started after the failing task was posted; its sound can end only if the module runs on.
    loader->findClass("test.Probe")->call("start", {support::toneBytes()});
    run.runFor(1s);
    EXPECT_EQ(outcome, "on purpose");
    EXPECT_EQ(uncaughtErrors, 1);
    EXPECT_EQ(run.traced("probe: sound ended"), 1);
    EXPECT_EQ(loader->findClass("test.Other"), nullptr);
}

TEST_F(LoaderTest, CutOffAndForeignCodeIsALoadError) {
    // The last length lacks a single byte, so even the smallest loss has to be noticed.
    for (const std::size_t length : {std::size_t{20}, std::size_t{5000}, probeBytes.size() - 1}) {
        EXPECT_THAT(load(Loader::Content::code, probeBytes.substr(0, length)), HasSubstr("cut off"))
            << length;
    }
    for (const std::string& bytes : {std::string(), std::string("words"), readFile("/bin/sh")}) {
        EXPECT_THAT(load(Loader::Content::code, bytes), HasSubstr("no code module"));
    }
}

TEST_F(LoaderTest, TellsPicturesFromArtworkAndNeverRunsCodeForEither) {
    classic::Pixels(30, 20, 0xFF00FF00).save(storagePath("picture.png"));
    const std::array files{EmbeddedFile{"a.timeline", "symbol root\n  group name=page\n"}};
    const std::string artwork = classic::SymbolLibrary::fromFiles(files).toArtwork();

    EXPECT_EQ(load(Loader::Content::picture, readFile(storagePath("picture.png"))), "complete");
    EXPECT_EQ(loader->declaredSize(), (Size{30, 20}));
    EXPECT_NE(load(Loader::Content::picture, artwork), "complete");
    // The same bytes were refused just above, so the accepted kind decides, not the bytes alone.
    ASSERT_EQ(load(Loader::Content::pictureOrArtwork, artwork), "complete");
    EXPECT_NE(dynamic_cast<classic::Sprite&>(*loader->content()).getChildByName("page"), nullptr);
    EXPECT_NE(load(Loader::Content::pictureOrArtwork, probeBytes), "complete");
}

TEST_F(LoaderTest, ALoadThatWasAbandonedNeverRuns) {
    loader = std::make_shared<Loader>(Loader::Content::code);
    loader->load({.address = support::testFolder() + "/probe.module", .reach = Reach::files});
    // The loop has not turned since load(), so the request is dropped before its result can be
    // delivered.
    loader->unloadAndStop();
    run.runFor(1s);
    EXPECT_EQ(loader->content(), nullptr);
}

}  // namespace
}  // namespace platform
