/*
 * Maintains the list of touches that the contact listener fills. An entry is found by the address
 * of its contact until the touch ends, then stays as `LAST` until the next `Update` removes it.
 */
#include "game/physics/Contacts.h"

#include <algorithm>

namespace game {

UserData* Contacts::userDataOf(b2Fixture& fixture) {
    return reinterpret_cast<UserData*>(fixture.GetUserData().pointer);
}

void Contacts::Add(b2Contact& contact) {
    contacts.push_back({
        .uid = &contact,
        .fixtureA = contact.GetFixtureA(),
        .fixtureB = contact.GetFixtureB(),
        .categoryA = userDataOf(*contact.GetFixtureA())->name,
        .categoryB = userDataOf(*contact.GetFixtureB())->name,
    });
}

void Contacts::Remove(const b2Contact& contact) {
    const auto tracked = std::ranges::find(contacts, &contact, &TrackedContact::uid);
    if (tracked == contacts.end()) return;
    tracked->state = ContactType::LAST;
    // The engine may reuse the address for a new contact, and a search would then find this ended
    // entry first.
    tracked->uid = nullptr;
}

void Contacts::AddImpulse(const b2Contact& contact, const b2Vec2& impulse) {
    const auto tracked = std::ranges::find(contacts, &contact, &TrackedContact::uid);
    if (tracked != contacts.end()) tracked->impulse = impulse;
}

void Contacts::Update() {
    // Ended entries must go before the loop, which would otherwise mark them continuous and keep
    // them for good.
    std::erase_if(contacts, [](const TrackedContact& tracked) { return tracked.state == ContactType::LAST; });
    for (TrackedContact& tracked : contacts) tracked.state = ContactType::CONTINUOUS;
}

}  // namespace game
