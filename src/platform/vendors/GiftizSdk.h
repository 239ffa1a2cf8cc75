#pragma once

namespace platform {

/// Giftiz's missions and its button.
class GiftizSdk {
public:
    virtual ~GiftizSdk() = default;

    virtual void activate() = 0;
    virtual void missionComplete() = 0;
    virtual void buttonClicked() = 0;
};

}  // namespace platform
