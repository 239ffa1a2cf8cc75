/*
 * Delivers a signal's values and, when the first is an event, addresses it to the signal's target,
 * then lets it climb the entity tree after the listeners have run.
 */
#include "zelkova/signals/ZelDeluxeSignal.h"

#include <memory>
#include <vector>

#include "zelkova/ZelEntity.h"

namespace zelkova {
namespace {

void bubble(IEvent& event, const ZelEntity& from) {
    if (from.parent == nullptr) return;
    ZelEntity& handler = *from.parent;
    // Holds a shared handler alive through its own callback, since its parent is read afterwards.
    const auto held = handler.weak_from_this().lock();
    event.setCurrentTarget(&handler);
    if (handler.onEventBubbled(event)) bubble(event, handler);
}

}  // namespace

void ZelDeluxeSignal::setTarget(ZelBasic* target) {
    if (target != _target) clear();
    _target = target;
}

void ZelDeluxeSignal::deliver(ZelValues values) {
    if (values.empty() || !values.front().is<IEvent>()) {
        ZelSignal::deliver(values);
        return;
    }

    auto& given = values.front().as<IEvent&>();
    // An event that already has a target belongs to an earlier dispatch, so a copy is sent and the
    // pointers of the first stay intact.
    const std::unique_ptr<IEvent> clone = given.target() != nullptr ? given.clone() : nullptr;
    IEvent& event = clone ? *clone : given;
    event.setTarget(_target);
    event.setCurrentTarget(_target);
    event.setSignal(this);

    auto* entity = dynamic_cast<ZelEntity*>(_target);
    // Listeners may release the target, yet bubbling still needs its parent. A target that is no
    // entity gets no bubbling.
    const auto held = entity != nullptr ? entity->weak_from_this().lock() : nullptr;
    // The list is copied so that its first value can refer to the clone without changing the
    // caller's values.
    std::vector<ZelValue> sent(values.begin(), values.end());
    sent.front() = event;
    ZelSignal::deliver(sent);
    if (event.bubbles() && entity != nullptr) bubble(event, *entity);
}

}  // namespace zelkova
