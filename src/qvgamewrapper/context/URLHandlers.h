#pragma once

#include "qvgamewrapper/context/IURLHandler.h"

namespace qvgamewrapper {

/// Opens every link in the system browser, as the others do with a link that is not their store's.
class StandardURLHandler final : public IURLHandler {
public:
    void handleURL(const SimpleURL& url) override;
};

/// Opens "nookdetails" links in the Nook shop.
class NookURLHandler final : public IURLHandler {
public:
    void handleURL(const SimpleURL& url) override;
};

/// Opens "nabidetails" links in the Nabi store.
class NabiURLHandler final : public IURLHandler {
public:
    void handleURL(const SimpleURL& url) override;
};

/// Has the operating system view "appplace" links. Reports no statistic.
class SnappCloudURLHandler final : public IURLHandler {
public:
    void handleURL(const SimpleURL& url) override;
};

/// Drops "something" links. Reports no statistic.
class iOSURLHandler final : public IURLHandler {
public:
    void handleURL(const SimpleURL& url) override;
};

}  // namespace qvgamewrapper
