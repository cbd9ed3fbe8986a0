#pragma once

#include <functional>
#include <string>

// Runs `work` in a forked child and kills it with SIGKILL partway: the child calls `work(ready)`,
// which must write one byte to the file descriptor `ready` once it has something on disk and then
// keep going until it is killed (never return into the test framework). The parent waits for that
// byte, lets the child run `killAfterMs` more milliseconds, kills it and reaps it. Returns an empty
// text when the child died of that SIGKILL, else what went wrong. No child outlives the call.
[[nodiscard]] std::string RunUntilKilled(const std::function<void(int ready)>& work, int killAfterMs);
