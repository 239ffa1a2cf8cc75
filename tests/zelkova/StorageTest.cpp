/*
 * Checks that the cookie writes through to a JSON file, that it keeps working in memory when the
 * disk fails, and how the keyed storage counts its entries. Each cookie has to be opened by name
 * before use; a refused name leaves it closed, and later calls then warn and report failure.
 * Warnings are compared as a whole list, so their order matters too.
 */
#include <filesystem>
#include <optional>
#include <string>

#include "Framework.h"
#include "platform/storage/Files.h"
#include "zelkova/ZelCookie.h"

namespace zelkova {
namespace {

using Cookie = Framework;

TEST_F(Cookie, PutsEachWriteOnDiskAtOnce) {
    ZelCookie cookie;
    ASSERT_TRUE(cookie.open("saves"));
    EXPECT_TRUE(cookie.read("stars").isNone());
    EXPECT_TRUE(cookie.write("stars", 3));
    const std::string path = run.storageFolder() + "/saves.json";
    EXPECT_THAT(platform::readFile(path), testing::HasSubstr("stars"));

    EXPECT_TRUE(cookie.clear());
    EXPECT_THAT(platform::readFile(path), testing::Not(testing::HasSubstr("stars")));
    EXPECT_THAT(logged, IsEmpty());
}

TEST_F(Cookie, WarnsAndCarriesOnWhenTheStoreFails) {
    ZelCookie cookie;
    cookie.open("saves");
    // A folder with something in it now stands where the file belongs, so the write cannot replace
    // it. This has to come before the first write, as create_directories would fail on an existing
    // file.
    std::filesystem::create_directories(run.storageFolder() + "/saves.json/in the way");
    EXPECT_FALSE(cookie.write("stars", 3));
    // The value stays readable from memory although it did not reach the disk.
    EXPECT_EQ(cookie.read("stars").toInt(), 3);

    EXPECT_FALSE(cookie.open("../outside"));
    // Each operand has to be false for the next one to run, so all four calls happen, in the order
    // of the warnings below. The failed open has also closed "saves", which was open until then.
    EXPECT_FALSE(cookie.write("k", 1) || cookie.forceSave() || cookie.clear() || !cookie.read("k").isNone());
    EXPECT_THAT(logged, ElementsAre("WARNING: Can`t flush data to Stowbox.",
                                    "WARNING: Can`t connect to Stowbox with name \"../outside\".",
                                    "WARNING: Can`t write data with key \"k\". ZelCookie is not opened.",
                                    "WARNING: Can`t save data to Stowbox. ZelCookie is not opened.",
                                    "WARNING: Can`t clear Stowbox. ZelCookie is not opened.",
                                    "WARNING: Can`t read data with key \"k\". ZelCookie is not opened."));
}

TEST(Storage, CountsOnlyKeysWithValuesButRemembersEveryKeySet) {
    ZelStorage<std::optional<int>> storage;
    storage.set("a", 1);
    storage.set("a", 2);
    storage.set("b", 0);
    storage.set("c", std::nullopt);
    EXPECT_EQ(storage.getKey(2), "a");
    EXPECT_EQ(storage.remove("a"), 2);
    EXPECT_FALSE(storage.containsKey("a"));
    // Only "b" counts: its 0 is a value, while the nullopt under "c" is not.
    EXPECT_EQ(storage.length(), 1);
    storage.clear();
    // The record of set keys keeps repeats and outlives both remove and clear.
    EXPECT_THAT(storage.allSetsKeys, ElementsAre("a", "a", "b", "c"));
}

}  // namespace
}  // namespace zelkova
