/*
 * Replaces the vendors' SDKs and the native extensions with recorders, so that a test can read
 * back what the wrapper asked of them. Vendor and extension calls both go through record, which
 * writes to one trace channel, so their order relative to each other is kept. Apart from RateBox
 * and Social the vendor recorders hold no state. Social keeps the handlers it is given, and
 * reportSocialOutcome fires them; AdMob and GameCircle drop theirs. Extensions can also be told
 * what to answer and which calls should fail.
 */
#include "Recorders.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/classic/Sprite.h"
#include "platform/runtime/Runtime.h"
#include "platform/vendors/AdBuddizSdk.h"
#include "platform/vendors/AdMobSdk.h"
#include "platform/vendors/AppebeeSdk.h"
#include "platform/vendors/CpmStarSdk.h"
#include "platform/vendors/FlurrySdk.h"
#include "platform/vendors/GameCircleSdk.h"
#include "platform/vendors/GiftizSdk.h"
#include "platform/vendors/HeyzapSdk.h"
#include "platform/vendors/KiipSdk.h"
#include "platform/vendors/KochavaSdk.h"
#include "platform/vendors/NookShopSdk.h"
#include "platform/vendors/PlayHavenSdk.h"
#include "platform/vendors/RateBoxSdk.h"
#include "platform/vendors/Vendors.h"

namespace qvgamewrapper {
namespace {

using namespace platform;
using Text = const std::string&;
using OptionalText = const std::optional<std::string>&;

void record(Text name, const Value::List& arguments = {}) {
    std::string line = "call " + name + "(";
    // The range loop has no index, so the first argument is known by its address and is the only
    // one without a comma before it. The arguments "key" and an absent secret give "call
    // kiip.create(key,null)", and an empty argument still gets its comma.
    for (const Value& argument : arguments)
        line += (&argument == arguments.data() ? "" : ",") + argument.toText();
    trace(line + ")");
}

// Counts down from minEvents: with 3, the conditions are met after the third increment. The limits
// on launches and days are recorded but play no part in the answer. Before create the count is 0,
// so the conditions already count as met.
struct RateBox : RateBoxSdk {
    void create(const Prompt& p) override {
        record("rateBox.create", {p.storeId, p.title, p.message, p.rateLabel, p.laterLabel, p.neverLabel,
                                  p.minLaunches, p.minEvents, p.minDays, p.pauseDays});
        eventsLeft = p.minEvents;
    }
    bool areRatingConditionsMet() override { return eventsLeft <= 0; }
    void incrementEventCount() override {
        record("rateBox.increment");
        --eventsLeft;
    }

    double eventsLeft = 0;
};

struct Kiip : KiipSdk {
    void create(Text key, OptionalText secret) override { record("kiip.create", {key, secret}); }
    void saveMoment(Text id) override { record("kiip.saveMoment", {id}); }
};

struct Kochava : KochavaSdk {
    void create(Text appId) override { record("kochava.create", {appId}); }
};

struct PlayHaven : PlayHavenSdk {
    void create(Text token, OptionalText secret) override { record("playHaven.create", {token, secret}); }
    void reportGameOpen() override { record("playHaven.open"); }
    void requestContent(Text placement) override { record("playHaven.content", {placement}); }
};

struct Giftiz : GiftizSdk {
    void activate() override { record("giftiz.activate"); }
    void missionComplete() override { record("giftiz.missionComplete"); }
    void buttonClicked() override { record("giftiz.buttonClicked"); }
};

struct AdBuddiz : AdBuddizSdk {
    void cacheAds() override { record("adBuddiz.cache"); }
    void showAd(Text placement) override { record("adBuddiz.show", {placement}); }
};

struct AdMob : AdMobSdk {
    void init(Text unitId) override { record("adMob.init", {unitId}); }
    // The handler is dropped, so this recorder cannot report a failed advert.
    void onFailedReceiveAd(Callback<void()> /*handler*/) override {}
    void showCentredMediumRectangle() override { record("adMob.show"); }
};

struct Appebee : AppebeeSdk {
    void enableLogging() override { record("appebee.logging"); }
    void showAd(Text id, int sizeCode) override { record("appebee.show", {id, sizeCode}); }
};

struct Flurry : FlurrySdk {
    void startSession(Text apiKey) override { record("flurry.start", {apiKey}); }
    void endSession() override { record("flurry.end"); }
};

struct Heyzap : HeyzapSdk {
    void start(bool withCheckIn) override { record("heyzap.start", {withCheckIn}); }
    void enableAds() override { record("heyzap.enableAds"); }
    void showInterstitial() override { record("heyzap.show"); }
    void showLeaderboard(Text board) override { record("heyzap.board", {board}); }
    void submitScore(double score, Text text, Text board) override {
        record("heyzap.score", {score, text, board});
    }
};

struct GameCircle : GameCircleSdk {
    void create(const std::vector<Feature>& features) override {
        Value::List names;
        for (const Feature feature : features) {
            // Thrown before record is reached, so a list that holds whispersync leaves no
            // gameCircle.create line, even when other features come before it.
            if (feature == Feature::whispersync) throw std::invalid_argument("No such feature.");
            // Whatever is neither whispersync nor achievements is written as leaderboards, so a
            // new Feature value would need its own case here.
            names.emplace_back(feature == Feature::achievements ? "achievements" : "leaderboards");
        }
        record("gameCircle.create", names);
    }
    // The handler is dropped, so readiness is never reported through this recorder.
    void onReadiness(Callback<void(bool)> /*handler*/) override {}
    void showLeaderboard(Text id) override { record("gameCircle.board", {id}); }
    void showAchievements() override { record("gameCircle.achievements"); }
    void submitScore(Text id, std::int32_t score) override { record("gameCircle.score", {id, score}); }
    void submitAchievement(Text id, double percent) override { record("gameCircle.progress", {id, percent}); }
};

struct CpmStar : CpmStarSdk {
    // Returns a sprite of 300 by 250 in a colour that a test can look for on the stage. The stage
    // and the box are left untouched, so the colour shows only if the caller puts the sprite there
    // itself.
    std::shared_ptr<classic::DisplayObject> loadAd(classic::Stage& /*stage*/, classic::DisplayObject& /*box*/,
                                                   int firstId, int secondId) override {
        record("cpmStar.load", {firstId, secondId});
        auto advert = std::make_shared<classic::Sprite>();
        advert->graphics().beginFill(0x123456);
        advert->graphics().drawRect(0, 0, 300, 250);
        advert->graphics().endFill();
        return advert;
    }
};

// Asking to authenticate only records the request and leaves isLoggedIn as it was. A test
// completes the login by calling reportSocialOutcome.
struct Social : SocialSdk {
    void create() override { record("social.create"); }
    // Recorded without its arguments, so expected lists show a bare social.init().
    void initFacebook(Text /*appId*/, Text /*suffix*/) override { record("social.init"); }
    // Keeps one handler for each outcome; a second subscription to the same outcome replaces the
    // first.
    void subscribe(Outcome outcome, Callback<void(Text)> handler) override { handlers[outcome] = handler; }
    bool isAuthenticated() override { return isLoggedIn; }
    void authenticate(Text read, Text publish) override { record("social.authenticate", {read, publish}); }
    void showRequestDialog(Text /*message*/, Text title) override { record("social.invite", {title}); }
    void showFeedDialog(const Post& post) override { record("social.post", {post.shortTitle}); }

    std::map<Outcome, Callback<void(Text)>> handlers;
    bool isLoggedIn = false;
};

struct NookShop : NookShopSdk {
    void showDetails(Text productId) override { record("nookShop.details", {productId}); }
};

}  // namespace

void installRecordingVendors() {
    using std::make_shared;
    // The braces fill Vendors by position, so each recorder must stand where its member is
    // declared. The whole set is replaced, which also gives RateBox a fresh count and Social an
    // empty set of handlers.
    Vendors::current() = {make_shared<AdBuddiz>(), make_shared<AdMob>(),    make_shared<Appebee>(),
                          make_shared<CpmStar>(),  make_shared<Flurry>(),   make_shared<GameCircle>(),
                          make_shared<Giftiz>(),   make_shared<Heyzap>(),   make_shared<Kiip>(),
                          make_shared<Kochava>(),  make_shared<NookShop>(), make_shared<PlayHaven>(),
                          make_shared<RateBox>(),  make_shared<Social>()};
}

void reportSocialOutcome(SocialSdk::Outcome outcome) {
    // Needs installRecordingVendors to have run: casting the reference throws std::bad_cast if
    // another social SDK is in place.
    auto& social = dynamic_cast<Social&>(*Vendors::current().social);
    // Set before the handler runs, so that a handler asking isAuthenticated already gets true. No
    // outcome sets it back to false.
    if (outcome == SocialSdk::Outcome::loggedIn) social.isLoggedIn = true;
    // Throws std::out_of_range if nothing has subscribed to this outcome, so the wrapper must have
    // set up its social service first.
    social.handlers.at(outcome)("event");
}

RecordingExtension& RecordingExtension::install(Text id, std::string_view contextName) {
    const auto extension = std::make_shared<RecordingExtension>();
    // "com.quorvane.chartboost" becomes "chartboost". An id without a dot is kept whole, because
    // rfind then gives npos, and adding 1 wraps it round to 0.
    extension->_label = id.substr(id.rfind('.') + 1);
    Extension::install(id, contextName, extension);
    // The local pointer ends with this function, so the reference is good only while another owner
    // keeps the extension alive.
    return *extension;
}

Value RecordingExtension::call(std::string_view name, const Value::List& arguments) {
    // Recorded before the check for failure, so a call that throws still appears in the trace.
    record(_label + "." + std::string(name), arguments);
    if (failing.contains(name)) throw std::runtime_error("The native side failed.");
    const auto result = results.find(name);
    // A name without an entry in results gets an empty Value, so a test sets only the answers it
    // cares about.
    return result != results.end() ? result->second : Value();
}

}  // namespace qvgamewrapper
