#pragma once

namespace zelkova {

class ZelCamera;

/// Something that `ZelG` can keep in its list of plug-ins. The frame loop does not run them by itself.
class IPlugin {
public:
    virtual ~IPlugin() = default;

    virtual void update() = 0;
    virtual void draw(ZelCamera& camera) = 0;
};

}  // namespace zelkova
