/*
 * Checks the file that stores packed pictures, and the pictures kept in it. The PackFile tests
 * follow offsets and file size through writes and releases, then try a forked process and places
 * where no file can be made. The PackedPixels test compares pixels that were packed outside a run,
 * at once within one, and later within one, and expects the run's file to be empty after they are
 * dropped.
 */
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <system_error>
#include <vector>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/classic/Pixels.h"
#include "platform/gpu/PackFile.h"
#include "platform/gpu/PackedPixels.h"
#include "platform/runtime/TemporaryFolder.h"
#include "support/TestRun.h"

namespace platform::gpu {
namespace {

using classic::Pixels;

std::string readBack(const PackFile& file, std::int64_t offset, std::size_t size) {
    std::string bytes(size, '\0');
    file.read(offset, bytes);
    return bytes;
}

// A refused write is recorded as a failure and gives -1, so the test can go on without reading an
// empty optional.
std::int64_t writeOf(PackFile& file, std::size_t size, char fill) {
    const std::string bytes(size, fill);
    const std::optional<std::int64_t> offset = file.write(std::span(bytes));
    EXPECT_TRUE(offset.has_value());
    return offset.value_or(-1);
}

TEST(PackFile, FillsTheSmallestFreeRoomThatFitsAndShrinksWhenItsEndIsFreed) {
    const TemporaryFolder folder;
    const std::shared_ptr<PackFile> file = PackFile::openIn(folder.path() + "/made");
    ASSERT_NE(file, nullptr);

    const std::int64_t wide = writeOf(*file, 100, 'a');
    const std::int64_t kept = writeOf(*file, 10, 'b');
    const std::int64_t narrow = writeOf(*file, 60, 'c');
    const std::int64_t last = writeOf(*file, 10, 'd');
    file->release(wide, 100);
    file->release(narrow, 60);
    // The four rooms lie end to end: 0 to 100, 110, 170 and 180. With those of 100 and 60 free,
    // the 50 bytes go to the smaller one and leave 10 free at 160, and the next 100 fill the first
    // exactly.
    EXPECT_EQ(writeOf(*file, 50, 'e'), narrow);
    EXPECT_EQ(writeOf(*file, 100, 'f'), wide);
    const std::int64_t end = file->size();
    EXPECT_EQ(writeOf(*file, 20, 'g'), end) << "nothing free is that large";
    EXPECT_EQ(readBack(*file, kept, 10), std::string(10, 'b'));
    EXPECT_EQ(readBack(*file, narrow, 50), std::string(50, 'e'));

    // Rooms beside each other join, and the end is given back to the disk.
    file->release(wide, 100);
    file->release(kept, 10);
    EXPECT_EQ(writeOf(*file, 110, 'h'), wide);
    file->release(end, 20);
    EXPECT_EQ(file->size(), end);
    // This frees 170 to 180, which joins the 10 bytes left at 160, so the file shrinks to 160 and
    // not just to 170.
    file->release(last, 10);
    EXPECT_EQ(file->size(), narrow + 50) << "with the room that the narrow one left";
    // One byte past the new end: a short read throws and does not return partial data.
    EXPECT_THROW(readBack(*file, narrow, 51), std::system_error);

    // The file has no name: the folder stays empty.
    EXPECT_TRUE(std::filesystem::is_empty(folder.path() + "/made"));
}

TEST(PackFile, IsOnlyReadByACopyOfTheProcess) {
    const TemporaryFolder folder;
    const std::shared_ptr<PackFile> file = PackFile::openIn(folder.path());
    ASSERT_NE(file, nullptr);
    const std::int64_t offset = writeOf(*file, 10, 'a');
    const pid_t copy = fork();
    if (copy == 0) {
        // The copy can read, but its write is refused and its release must change nothing, which
        // the parent confirms below by the unchanged size.
        const bool wasRefused = !file->write(std::span("bb")).has_value();
        file->release(offset, 10);
        // The exit status carries the result, as failures recorded in the copy would not reach the
        // parent. _exit skips exit handlers and the flushing of output buffers inherited from the
        // parent.
        _exit(wasRefused && readBack(*file, offset, 10) == std::string(10, 'a') ? 0 : 1);
    }
    int status = -1;
    ASSERT_EQ(waitpid(copy, &status, 0), copy);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(file->size(), 10);
    EXPECT_EQ(readBack(*file, offset, 10), std::string(10, 'a'));
}

TEST(PackFile, IsNoneWhereNoFileCanBeMade) {
    EXPECT_EQ(PackFile::openIn(""), nullptr);
    // A path below something that is no folder cannot be created, whatever rights the process has.
    EXPECT_EQ(PackFile::openIn("/dev/null/pictures"), nullptr);
    EXPECT_EQ(PackFile::ofRun(), nullptr) << "outside a run";
}

TEST(PackedPixels, GiveBackTheirPixelsFromTheRunsFileOrFromMemory) {
    std::vector<Pixels> pictures;
    // Sides 1, 4, 16 and 64, so pictures from 3 to 12288 pixels. The odd factor gives each pixel
    // of a picture its own value, which exposes any that is moved or repeated.
    for (int side = 1; side <= 64; side *= 4) {
        Pixels& picture = pictures.emplace_back(side * 3, side);
        for (std::size_t i = 0; i < picture.data().size(); ++i)
            picture.data()[i] = static_cast<std::uint32_t>(i * 2654435761U);
    }
    const auto expectSame = [&](const std::vector<std::shared_ptr<PackedPixels>>& packed) {
        for (std::size_t i = 0; i < pictures.size(); ++i) {
            const std::shared_ptr<const Pixels> back = packed[i]->pixels();
            EXPECT_EQ(back->width(), pictures[i].width());
            EXPECT_TRUE(std::ranges::equal(back->data(), pictures[i].data())) << "picture " << i;
        }
    };

    std::vector<std::shared_ptr<PackedPixels>> outside;
    for (const Pixels& picture : pictures) outside.push_back(std::make_shared<PackedPixels>(picture));
    expectSame(outside);

    const support::TestRun run;
    std::vector<std::shared_ptr<PackedPixels>> atOnce;
    std::vector<std::shared_ptr<PackedPixels>> later;
    for (const Pixels& picture : pictures) {
        atOnce.push_back(std::make_shared<PackedPixels>(picture));
        // packLater() gets a copy to take over, since the original is still needed for comparing.
        later.push_back(PackedPixels::packLater(Pixels(picture)));
    }
    expectSame(atOnce);
    expectSame(later);
    const std::shared_ptr<PackFile> file = PackFile::ofRun();
    ASSERT_NE(file, nullptr);
    EXPECT_GT(file->size(), 0);
    atOnce.clear();
    later.clear();
    EXPECT_EQ(file->size(), 0) << "what the pictures took is given back";
}

}  // namespace
}  // namespace platform::gpu
