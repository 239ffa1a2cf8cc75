#pragma once

#include <memory>
#include <string>
#include <utility>

namespace zelkova {
class ZelActor;
class ZelLabel;
}  // namespace zelkova

namespace game {

/// One achievement, with the pop-up that announces it.
class Ach {
public:
    /// The length of each of the pop-up's two fades, in updates.
    static constexpr int delayAch = 10;

    Ach(std::string name, std::string title, std::string desc, int cntNeed = 0)
        : name(std::move(name)), title(std::move(title)), desc(std::move(desc)), cntNeed(cntNeed) {}

    /// Builds the pop-up, as yet hidden.
    void Show();
    /// Fades the pop-up in and out, and removes it after two seconds.
    void Update();
    /// Removes the pop-up, if it was shown, and the head of the manager's queue, which is this achievement.
    void Destroy();

    /// The id, which also names the icon.
    std::string name;
    std::string title;
    std::string desc;
    /// It has been granted.
    bool active = false;
    int cntNeed;
    int cntCur = 0;
    /// The pop-up is on screen.
    bool started = false;
    /// The pop-up's window and its icon, meanwhile.
    std::shared_ptr<zelkova::ZelActor> graphicsBody;
    std::shared_ptr<zelkova::ZelActor> icon;

private:
    void setVisible(bool isVisible);
    void setAlpha(double alpha);

    std::shared_ptr<zelkova::ZelLabel> _labelInfo;
    /// Updates since `Show`.
    int _timeee = 0;
};

}  // namespace game
