#pragma once

/// The figures of resident memory, in bytes. Each needs a process of its own.
namespace bench {

constexpr int kFirstRounds = 10;
constexpr int kRestarts = 500;
constexpr int kGameLoads = 50;

double peakOfEmptyWindow();
double peakOfPlayThrough();

struct Growth {
    double afterFirstRounds;
    double afterAll;
};

Growth growthOverRestarts();
Growth growthOverGameLoads();

}  // namespace bench
