#pragma once

#include <string>
#include <vector>

// Runs the built hoopshot binary with the given arguments (no shell), waits for it and returns
// its exit code and output. Extra environment entries ("NAME=value") are added to the caller's.
struct RunResult {
    int exitCode = -1;
    std::string out;
    std::string err;
};

RunResult RunHoopshot(const std::vector<std::string>& args, const std::vector<std::string>& extraEnv = {});
