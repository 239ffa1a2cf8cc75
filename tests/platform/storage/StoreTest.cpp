/*
 * Checks what a Store keeps on disk by writing through one instance and reading the file back
 * through a fresh one. Calls to Store::open with one name must share their data, since values set
 * through one call are flushed through the next. The other tests cover corrupt files, a failing
 * write and a bad name.
 */
#include <csignal>
#include <filesystem>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>
#include <sys/resource.h>

#include "platform/storage/Files.h"
#include "platform/storage/Store.h"
#include "support/TestRun.h"

namespace platform {
namespace {

class StoreTest : public testing::Test {
protected:
    support::TestRun run;
    std::string path = storagePath("saved.json");
};

TEST_F(StoreTest, FlushedValuesComeBackAndAnUnchangedStoreIsNotWritten) {
    const Value::Map values{{"truth", true}, {"whole", 3}, {"real", 0.5}, {"text", "é\n"}};
    Store::open("saved")->data() = values;
    EXPECT_TRUE(Store::open("saved")->flush());
    EXPECT_EQ(Store(path).data(), values);

    // With the file gone, a needless write would show as a new file; setting 3 over 3 must not
    // cause one.
    std::filesystem::remove(path);
    Store::open("saved")->data()["whole"] = 3;
    EXPECT_TRUE(Store::open("saved")->flush());
    EXPECT_FALSE(fileExists(path));
}

TEST_F(StoreTest, CorruptFilesAreMovedAsideAndNeverOverwritten) {
    for (const char* rubbish : {"{\"a\": 1", "[]"}) {
        writeFile(path, rubbish);
        EXPECT_TRUE(Store(path).data().empty());
    }
    EXPECT_EQ(readFile(path + ".bad"), "{\"a\": 1");
    EXPECT_EQ(readFile(path + ".bad2"), "[]");
}

TEST_F(StoreTest, AFlushToAFullDiskFailsAndLeavesTheEarlierFileWhole) {
    Store store(path);
    store.data()["a"] = 1;
    ASSERT_TRUE(store.flush());
    store.data()["b"] = std::string(1000, 'x');

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit full{100, usual.rlim_max};
    // Without this, the write past 100 bytes would end the process by signal instead of failing.
    // Only the soft limit is lowered, so it can be raised again.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    const bool wasFlushed = store.flush();
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_FALSE(wasFlushed);
    EXPECT_EQ(Store(path).data().size(), 1U);
    // The failed flush must leave the store still marked as changed, or "b" would not be written
    // now.
    EXPECT_TRUE(store.flush());
    EXPECT_EQ(Store(path).data().size(), 2U);
}

TEST_F(StoreTest, ANameCannotLeaveTheStorageDirectory) {
    EXPECT_THROW(Store::open("../saved"), std::invalid_argument);
}

}  // namespace
}  // namespace platform
