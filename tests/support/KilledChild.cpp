/*
 * Waits on a pipe for the child's ready byte before starting the countdown to SIGKILL, then uses
 * the wait status to tell that kill from an earlier end.
 */
#include "support/KilledChild.h"

#include <chrono>
#include <csignal>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

std::string RunUntilKilled(const std::function<void(int ready)>& work, int killAfterMs) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return "no pipe";
    const pid_t pid = fork();
    if (pid < 0) return "no fork";
    if (pid == 0) {
        close(pipeFds[0]);
        work(pipeFds[1]);
        _exit(3);  // `work` returned: the parent never got to kill it
    }
    // While the parent held this write end open, a child that died early would never give read its
    // end of file, and the parent would hang.
    close(pipeFds[1]);
    char byte = 0;
    const ssize_t got = read(pipeFds[0], &byte, 1);
    close(pipeFds[0]);
    if (got == 1) std::this_thread::sleep_for(std::chrono::milliseconds(killAfterMs));
    // This is harmless if the child has already ended: until waitpid reaps it, its pid cannot be
    // reused.
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    if (got != 1) return "the child died before it was ready";
    if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL)
        return "the child exited with status " + std::to_string(status) + " before the kill";
    return {};
}
