#pragma once

#include <memory>
#include <string>

#include "platform/classic/Sprite.h"
#include "qvgamewrapper/Classic.h"
#include "qvgamewrapper/context/IURLHandler.h"

namespace qvgamewrapper {

/// One advert: a picture that opens a link when it is tapped.
class Advert final : public classic::Sprite {
public:
    /// The attributes of an `advert` element.
    struct Description {
        std::string id;
        std::string imageUrl;
        std::string link;
    };

    Advert(Description description, std::shared_ptr<IURLHandler> urlHandler);

    /// Only the first call, which the constructor makes, does anything.
    void loadImage();

private:
    void follow() const;

    Description _description;
    std::shared_ptr<IURLHandler> _urlHandler;
};

}  // namespace qvgamewrapper
