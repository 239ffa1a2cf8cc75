/*
 * Feeds every target its stored seeds and small random changes of them, and fails on whatever a
 * reader throws. A variant comes from mutated, which draws on one shared generator. The suite runs
 * the test once per entry of targets, whose name selects the seed folder.
 */
#include <cstddef>
#include <filesystem>
#include <random>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "Targets.h"
#include "platform/storage/Files.h"
#include "support/Folders.h"

namespace fuzz {
namespace {

constexpr int kMutantsPerTarget = 150;
constexpr std::size_t kLongestPiece = 12;
constexpr const char* kAwkwardTexts[] = {"", "-", "0", "99999", "2147483648", "1e308", "nan", "\xFF", "\n"};

std::string mutated(std::string bytes, std::mt19937& random) {
    const auto below = [&](std::size_t limit) { return random() % limit; };
    // One to three edits. The loop stops once nothing is left, as below(0) would divide by zero.
    for (std::size_t edits = 1 + below(3); edits > 0 && !bytes.empty(); --edits) {
        const std::size_t at = below(bytes.size());
        // From 0 to 11 bytes; erase and substr cut a piece short at the end of the text.
        const std::size_t length = below(kLongestPiece);
        switch (below(4)) {
            case 0: bytes[at] = static_cast<char>(random()); break;
            case 1: bytes.erase(at, length); break;
            case 2: bytes.insert(at, bytes.substr(below(bytes.size()), length)); break;
            default: bytes.insert(at, kAwkwardTexts[below(std::size(kAwkwardTexts))]);
        }
    }
    return bytes;
}

using Mutation = testing::TestWithParam<Target>;

TEST_P(Mutation, SeedsAndTheirMutantsAreReadSafely) {
    const Target& target = GetParam();
    const std::filesystem::directory_iterator folder(support::sourceFolder() + "/tests/fuzz/seeds/" +
                                                     target.name);
    // The set sorts the paths, since a directory is listed in no fixed order; with the constant
    // seed below, each run makes the same mutants.
    const std::set<std::filesystem::path> paths(begin(folder), end(folder));
    ASSERT_FALSE(paths.empty());

    std::mt19937 random(1);
    for (const auto& path : paths) {
        const std::string seed = platform::readFile(path);
        EXPECT_NO_THROW(target.read(seed)) << path;
        // With 4 seeds, 37 mutants each; with more than 150, none.
        for (std::size_t count = 0; count < kMutantsPerTarget / paths.size(); ++count) {
            const std::string mutant = mutated(seed, random);
            EXPECT_NO_THROW(target.read(mutant)) << testing::PrintToString(mutant);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Fuzz, Mutation, testing::ValuesIn(targets().begin(), targets().end()),
                         [](const auto& test) { return test.param.name; });

}  // namespace
}  // namespace fuzz
