/*
 * Keeps track of the current domain, and silences and frees what was registered with each. Members
 * form a ring headed by `_members`: making one links it to the domain that is current, and
 * destroying it unlinks it. `release` stops the domain again, runs the teardowns and then lets the
 * members go, all with the domain as the current one.
 */
#include "platform/runtime/Domain.h"

#include <utility>

namespace platform {
namespace {

Domain* currentDomain = nullptr;

}  // namespace

void Domain::Link::unlink() {
    previous->next = next;
    next->previous = previous;
    previous = next = this;
}

void Domain::Link::moveBefore(Link& position) {
    unlink();
    previous = position.previous;
    next = &position;
    previous->next = this;
    position.previous = this;
}

Domain::Member::Member() : _domain(&current()) {
    moveBefore(_domain->_members);
}

Domain::Member::~Member() = default;

Domain::Scope::Scope(Domain& domain) : _outer(std::exchange(currentDomain, &domain)) {}

Domain::Scope::~Scope() {
    currentDomain = _outer;
}

Domain::~Domain() {
    release();
}

Domain& Domain::current() {
    static Domain outsideAnyRun;
    return currentDomain != nullptr ? *currentDomain : outsideAnyRun;
}

void Domain::stop() {
    _isStopped = true;
    notifyMembers(&Member::onDomainStop);
}

void Domain::release() {
    const Scope scope(*this);
    stop();
    while (!_teardowns.empty()) {
        // Taken off the list before it runs, so a teardown may add another, which then runs next.
        const auto teardown = std::move(_teardowns.back());
        _teardowns.pop_back();
        teardown();
    }
    while (_members.next != &_members) {
        auto& member = static_cast<Member&>(*_members.next);
        // The member is detached first, because `onDomainRelease` may lead to its destruction; it
        // is not touched afterwards.
        member.unlink();
        member._domain = nullptr;
        member.onDomainRelease();
    }
}

void Domain::atRelease(std::function<void()> teardown) {
    _teardowns.push_back(std::move(teardown));
}

void Domain::reportUncaught(const std::exception& error) {
    // A copy is called, so the handler may replace itself while it runs.
    if (const ErrorHandler handler = _errorHandler) handler(error);
    if (_parent != nullptr) _parent->reportUncaught(error);
}

void Domain::notifyMembers(void (Member::*notify)()) {
    // A member may destroy any other, so those still to be told wait on a ring of their own.
    Link waiting;
    // Joining the ring and then taking the head out leaves `waiting` as the head of all the old
    // members.
    waiting.moveBefore(_members);
    _members.unlink();
    while (waiting.next != &waiting) {
        auto& member = static_cast<Member&>(*waiting.next);
        // Moved back before it is told, so it may destroy itself. Members made meanwhile join
        // `_members` and are not told in this round.
        member.moveBefore(_members);
        (member.*notify)();
    }
}

}  // namespace platform
