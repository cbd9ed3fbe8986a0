#pragma once

#if __has_include(<coroutine>)
#include <coroutine>
#else
// The web build's C++ library (libc++ 13) keeps coroutines in std::experimental.
#include <experimental/coroutine>
namespace std {
using std::experimental::coroutine_handle;
using std::experimental::coroutine_traits;
using std::experimental::noop_coroutine;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace std
#endif
#include <cstdint>
#include <functional>
#include <utility>

// A routine is a C++20 coroutine owned by a behaviour and resumed by the engine after the
// frame's Update. It waits with
//   co_await WaitForSeconds(s);          // game time: stands still while the time scale is 0
//   co_await WaitForSecondsRealtime(s);  // unscaled time: runs on while the game is paused
//   co_await NextFrame();                // resumes on the next frame
//   const WaitUntil done([&] { return ...; });
//   co_await done;                       // a named awaitable (below)
//   co_await OtherRoutine();             // runs another routine to its end
// GCC 12 destroys a temporary of a co_await expression twice: the waits above that hold nothing
// and a routine (moved out before it is awaited) are safe as temporaries, but a WaitUntil's
// condition may own what it captures, so it is always named first.
// A wait never ends in the frame it began. Routines die with their behaviour, when their
// object is deactivated, or by StopRoutine.
class Routine {
public:
    struct Wait {
        enum class Kind { None, GameTime, RealTime, NextFrame, Until };
        Kind kind = Kind::None;
        double resumeAt = 0.0;
        int64_t startFrame = 0;
        std::function<bool()> until;
    };

    struct promise_type {
        Wait wait;
        std::coroutine_handle<promise_type> child;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
        ~promise_type() {
            if (child) child.destroy();
        }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : _handle(h) {}
    Routine(Routine&& o) noexcept : _handle(std::exchange(o._handle, {})) {}
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    [[nodiscard]] bool done() const { return !_handle || _handle.done(); }

    // Runs the routine until its first wait (used when it is started).
    void Begin();
    // Resumes the routine if its wait is over; returns true once it has finished.
    bool Step();

    // Awaiting a routine runs it to its end inside the awaiting one.
    struct ChildAwaiter;
    ChildAwaiter operator co_await() &&;
    // Hands the coroutine over (to a parent routine that runs it).
    Handle Release() { return std::exchange(_handle, {}); }

private:
    static bool StepHandle(Handle h);
    Handle _handle;
};

struct Routine::ChildAwaiter {
    Routine routine;
    bool await_ready() const noexcept { return routine.done(); }
    void await_suspend(Handle parent) { parent.promise().child = routine.Release(); }
    void await_resume() const noexcept {}
};

// Awaitables; they read the current engine's clocks when the wait begins.
struct WaitForSeconds {
    explicit WaitForSeconds(double s) : seconds(s) {}
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

struct WaitForSecondsRealtime {
    explicit WaitForSecondsRealtime(double s) : seconds(s) {}
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

struct WaitUntil {
    explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
    std::function<bool()> predicate;
    bool await_ready() const { return predicate(); }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Handle returned by Behaviour::StartRoutine, for StopRoutine. Zero is "no routine".
struct RoutineId {
    uint64_t value = 0;
    [[nodiscard]] explicit operator bool() const { return value != 0; }
    friend bool operator==(RoutineId, RoutineId) = default;
};
