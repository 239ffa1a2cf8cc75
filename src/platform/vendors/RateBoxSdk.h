#pragma once

#include <string>

namespace platform {

/// The prompt that asks the player to rate the app.
class RateBoxSdk {
public:
    struct Prompt {
        std::string storeId;
        std::string title;
        std::string message;
        std::string rateLabel;
        std::string laterLabel;
        std::string neverLabel;
        double minLaunches = 0;
        double minEvents = 0;
        double minDays = 0;
        double pauseDays = 0;
    };

    virtual ~RateBoxSdk() = default;

    virtual void create(const Prompt& prompt) = 0;
    virtual bool areRatingConditionsMet() = 0;
    virtual void incrementEventCount() = 0;
};

}  // namespace platform
