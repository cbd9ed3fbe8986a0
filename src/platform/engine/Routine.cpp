/*
 * Runs routines as coroutines that are polled. An awaitable writes its wait into the promise of
 * the suspended coroutine; each Step then follows the child handles down to the innermost routine
 * and resumes it if that wait is over. A parent holds the handle of the child it awaits and goes
 * on once the child is done.
 */
#include "platform/engine/Routine.h"

#include <exception>

#include "platform/app/Debug.h"
#include "platform/engine/Time.h"

namespace {
// Rounding can leave a clock just short of its target; without this margin the wait would last a
// frame longer.
constexpr double kTimeEpsilon = 1e-9;

void SetWait(Routine::Handle h, Routine::Wait::Kind kind, double resumeAt, std::function<bool()> until = {}) {
    auto& w = h.promise().wait;
    w.kind = kind;
    w.resumeAt = resumeAt;
    w.startFrame = Time::frameCount();
    w.until = std::move(until);
}

bool WaitIsOver(const Routine::Wait& w) {
    using K = Routine::Wait::Kind;
    if (w.kind == K::None) return true;
    if (Time::frameCount() <= w.startFrame) return false;
    switch (w.kind) {
        case K::GameTime:
            return Time::time() + kTimeEpsilon >= w.resumeAt;
        case K::RealTime:
            return Time::realtimeSinceStartup() + kTimeEpsilon >= w.resumeAt;
        case K::NextFrame:
            return true;
        case K::Until:
            return !w.until || w.until();
        case K::None:
            break;
    }
    return true;
}
}  // namespace

void Routine::promise_type::unhandled_exception() {
    try {
        // Rethrows the current exception to learn its type. Nothing leaves the handler, so the
        // routine counts as finished and a parent awaiting it carries on.
        throw;
    } catch (const std::exception& e) {
        Debug::LogError(std::string("Routine stopped by an exception: ") + e.what());
    } catch (...) {
        Debug::LogError("Routine stopped by an unknown exception");
    }
}

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (_handle) _handle.destroy();
        _handle = std::exchange(o._handle, {});
    }
    return *this;
}

Routine::~Routine() {
    if (_handle) _handle.destroy();
}

void Routine::Begin() {
    if (_handle && !_handle.done()) _handle.resume();
}

bool Routine::Step() {
    return !_handle || StepHandle(_handle);
}

bool Routine::StepHandle(Handle h) {
    if (h.done()) return true;
    auto& p = h.promise();
    if (p.child) {
        if (!StepHandle(p.child)) return false;
        // The finished child is freed and its parent resumed in the same step, without losing a
        // frame.
        p.child.destroy();
        p.child = {};
    } else if (!WaitIsOver(p.wait)) {
        return false;
    }
    // Must come before resume, which may run into the next co_await and store a new wait here.
    p.wait = {};
    h.resume();
    return h.done();
}

Routine::ChildAwaiter Routine::operator co_await() && {
    // The child runs to its first wait at once. If it finishes without one, await_ready is true
    // and the parent never suspends.
    Begin();
    return ChildAwaiter{std::move(*this)};
}

void WaitForSeconds::await_suspend(Routine::Handle h) const {
    SetWait(h, Routine::Wait::Kind::GameTime, Time::time() + seconds);
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle h) const {
    SetWait(h, Routine::Wait::Kind::RealTime, Time::realtimeSinceStartup() + seconds);
}

void NextFrame::await_suspend(Routine::Handle h) const {
    SetWait(h, Routine::Wait::Kind::NextFrame, 0.0);
}

void WaitUntil::await_suspend(Routine::Handle h) const {
    SetWait(h, Routine::Wait::Kind::Until, 0.0, predicate);
}
