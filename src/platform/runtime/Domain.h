#pragma once

#include <exception>
#include <functional>
#include <utility>
#include <vector>

namespace platform {

/// Everything that one body of code has registered with the platform. The app has a root domain and each
/// loaded module one of its own, so that a module's timers, listeners, sounds, requests and display
/// objects can all be gone before its code is.
///
/// A domain ends in two steps. `stop()` silences it at once and may be called from the domain's own code.
/// `release()` frees what it registered, and is called only when none of its code is on the stack.
///
/// A shared or weak pointer to an object that a module made runs the module's code when it is dropped.
/// Code outside a module therefore keeps neither beyond the release.
class Domain {
    struct Link {
        Link() = default;
        Link(const Link&) = delete;
        Link& operator=(const Link&) = delete;
        ~Link() { unlink(); }

        void unlink();
        void moveBefore(Link& position);

        Link* previous = this;
        Link* next = this;
    };

public:
    /// Base of whatever must end with the domain that was current when it was made.
    class Member : private Link {
    public:
        /// Null once the domain has been released.
        Domain* domain() const { return _domain; }
        bool isDomainRunning() const { return _domain != nullptr && !_domain->isStopped(); }

    protected:
        Member();
        virtual ~Member();

        /// Fall silent and leave the screen. Comes again just before the release, because the domain's
        /// code runs on until the stack has unwound and may have started things anew.
        virtual void onDomainStop() {}
        /// Let go of everything that points into the domain's code or data.
        virtual void onDomainRelease() {}

    private:
        friend class Domain;
        Domain* _domain;
    };

    /// Makes a domain the current one until the end of the block.
    class Scope {
    public:
        explicit Scope(Domain& domain);
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        ~Scope();

    private:
        Domain* _outer;
    };

    using ErrorHandler = std::function<void(const std::exception&)>;

    /// Uncaught errors are passed on to `parent`, which must outlive this domain.
    explicit Domain(Domain* parent = nullptr) : _parent(parent) {}
    Domain(const Domain&) = delete;
    Domain& operator=(const Domain&) = delete;
    ~Domain();

    /// The domain whose code is running.
    static Domain& current();

    bool isStopped() const { return _isStopped; }
    void stop();
    void release();

    /// Runs `teardown` at the start of the release, the latest first: the place to empty statics in order.
    void atRelease(std::function<void()> teardown);

    void setErrorHandler(ErrorHandler handler) { _errorHandler = std::move(handler); }
    void reportUncaught(const std::exception& error);

private:
    void notifyMembers(void (Member::*notify)());

    Domain* _parent;
    Link _members;
    std::vector<std::function<void()>> _teardowns;
    ErrorHandler _errorHandler;
    bool _isStopped = false;
};

}  // namespace platform
