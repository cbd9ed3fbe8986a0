/*
 * Writes a text report when the process dies from a fatal signal. Install stores the folder and
 * version in a global state and registers the handler, while LogSink keeps copying log lines into
 * a ring in the same state. When a signal arrives, OnFatalSignal builds a file name, writes the
 * version, signal, ring and backtrace, and raises the signal again. The handler works with fixed
 * buffers and direct system calls, because the heap may be locked or damaged at that moment.
 */
#include "app/CrashReporter.h"

#include <array>
#include <csignal>
#include <cstdlib>
#include <cstring>

#include <execinfo.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
constexpr size_t kPathBytes = 1024;

// Everything the handler reads, prepared beforehand: a handler may not allocate.
struct CrashState {
    char directory[kPathBytes] = {};
    char version[64] = {};
    std::array<std::array<char, CrashReporter::kLineBytes>, CrashReporter::kLogLines> lines{};
    // sig_atomic_t lets the handler read a whole value even if the signal interrupts the sink
    // while it is updating the position.
    volatile sig_atomic_t next = 0;   // ring position of the next line
    volatile sig_atomic_t count = 0;  // lines held, up to kLogLines
    bool installed = false;
};
CrashState g_state;
// Static storage, because the kernel keeps using this memory after Install has returned.
alignas(16) char g_altStack[64 * 1024];

void Put(int fd, const char* text) {
    size_t left = std::strlen(text);
    // write may take only part of the text, so the rest is offered again; an error or zero bytes
    // ends the attempt, as a handler must not loop forever.
    while (left > 0) {
        const ssize_t n = ::write(fd, text, left);
        if (n <= 0) return;
        text += n;
        left -= size_t(n);
    }
}

// Decimal digits of a non-negative value into `out` (at least 21 bytes).
void Digits(long long value, char* out) {
    char tmp[24];
    int n = 0;
    // The digits come out last first: 123 is stored as 3, 2, 1 and then reversed. The loop runs at
    // least once, so 0 gives "0".
    do {
        tmp[n++] = char('0' + value % 10);
        value /= 10;
    } while (value > 0 && n < 23);
    for (int i = 0; i < n; ++i) out[i] = tmp[n - 1 - i];
    out[n] = '\0';
}

// Appends `part` to the path held in a kPathBytes buffer, cutting what does not fit.
void Append(char* path, const char* part) {
    size_t used = std::strlen(path);
    while (*part != '\0' && used + 1 < kPathBytes) path[used++] = *part++;
    path[used] = '\0';
}

// mkdir -p for the report folder, with only system calls.
void MakeDirectories(const char* directory) {
    char partial[kPathBytes];
    const size_t length = std::strlen(directory);
    // The terminator counts as a separator, so "/a/b" makes "/a" and then "/a/b". Starting at 1
    // skips the leading slash. Results are ignored because existing folders fail too; a folder
    // that is really missing shows up when the report is opened.
    for (size_t i = 1; i <= length; ++i) {
        if (directory[i] != '/' && directory[i] != '\0') continue;
        std::memcpy(partial, directory, i);
        partial[i] = '\0';
        ::mkdir(partial, 0700);
    }
}

const char* SignalName(int sig) {
    switch (sig) {
        case SIGSEGV:
            return "SIGSEGV";
        case SIGBUS:
            return "SIGBUS";
        case SIGFPE:
            return "SIGFPE";
        case SIGILL:
            return "SIGILL";
        case SIGABRT:
            return "SIGABRT";
        default:
            return "signal";
    }
}

void OnFatalSignal(int sig) {
    char path[kPathBytes] = {};
    char number[24];
    Append(path, g_state.directory);
    // Has to run while path holds only the folder; once the file name is appended, it would create
    // a directory of that name.
    MakeDirectories(path);
    Append(path, "/crash-");
    Digits(static_cast<long long>(::time(nullptr)), number);
    Append(path, number);
    Append(path, "-");
    Digits(static_cast<long long>(::getpid()), number);
    Append(path, number);
    Append(path, ".txt");

    const int fd = ::open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd >= 0) {
        Put(fd, "Hoopshot ");
        Put(fd, g_state.version);
        Put(fd, " stopped on ");
        Put(fd, SignalName(sig));
        Put(fd, "\n\nLast log lines:\n");
        // Walks the ring from the oldest line to the newest. With five slots, all full, and next
        // at 2, the order is 2, 3, 4, 0, 1. Adding kLogLines before the remainder keeps the index
        // from going negative.
        const int count = g_state.count, next = g_state.next;
        for (int i = 0; i < count; ++i) {
            const int at = (next - count + i + CrashReporter::kLogLines) % CrashReporter::kLogLines;
            Put(fd, g_state.lines[size_t(at)].data());
            Put(fd, "\n");
        }
        Put(fd, "\nBacktrace:\n");
        // backtrace_symbols_fd writes straight to the descriptor, whereas backtrace_symbols would
        // allocate its result.
        void* frames[64];
        const int depth = ::backtrace(frames, 64);
        ::backtrace_symbols_fd(frames, depth, fd);
        ::close(fd);
        Put(STDERR_FILENO, "hoopshot: the game crashed; a report is in ");
        Put(STDERR_FILENO, path);
        Put(STDERR_FILENO, "\n");
    } else {
        Put(STDERR_FILENO, "hoopshot: the game crashed; no report could be written to ");
        Put(STDERR_FILENO, g_state.directory);
        Put(STDERR_FILENO, "\n");
    }
    // SA_RESETHAND restored the default action: raising again ends the process as the signal would.
    ::raise(sig);
}

}  // namespace

// A relative XDG_STATE_HOME is ignored, as the report folder would then depend on the working
// directory. Without a usable HOME the same subfolders are placed under /tmp.
std::filesystem::path CrashReporter::DefaultDirectory() {
    if (const char* state = std::getenv("XDG_STATE_HOME"); state && *state == '/')
        return std::filesystem::path(state) / "hoopshot/crashes";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home && *home ? home : "/tmp") / ".local/state/hoopshot/crashes";
}

void CrashReporter::Install(const std::filesystem::path& directory, const std::string& version) {
    // Copying one byte less than the buffer holds leaves the final zero in place, so a path that
    // is too long is cut but still terminated.
    std::strncpy(g_state.directory, directory.c_str(), sizeof g_state.directory - 1);
    std::strncpy(g_state.version, version.c_str(), sizeof g_state.version - 1);
    // The first backtrace() loads the unwinder; doing it here keeps the handler from allocating.
    void* warmUp[1];
    ::backtrace(warmUp, 1);

    // A second call replaces the folder and version but does not register the handlers again.
    if (!g_state.installed) {
        stack_t stack{};
        stack.ss_sp = g_altStack;
        stack.ss_size = sizeof g_altStack;
        ::sigaltstack(&stack, nullptr);  // so a stack overflow can still be reported
        struct sigaction action {};
        action.sa_handler = OnFatalSignal;
        // SA_ONSTACK is what makes the handler run on the stack registered above; SA_RESETHAND
        // lets the raise at its end reach the default action.
        action.sa_flags = SA_RESETHAND | SA_ONSTACK;
        sigemptyset(&action.sa_mask);
        for (int sig : kSignals) ::sigaction(sig, &action, nullptr);
        g_state.installed = true;
    }
}

// The sink captures nothing and writes to the global state, so lines logged before Install are
// kept as well. A long text is cut to leave room for the terminator; once the ring is full, the
// oldest line is overwritten and count stays at kLogLines.
Debug::Sink CrashReporter::LogSink() {
    return [](const LogEntry& entry) {
        auto& line = g_state.lines[size_t(g_state.next)];
        const size_t n = std::min(entry.text.size(), line.size() - 1);
        std::memcpy(line.data(), entry.text.data(), n);
        line[n] = '\0';
        g_state.next = (g_state.next + 1) % kLogLines;
        if (g_state.count < kLogLines) g_state.count = g_state.count + 1;
    };
}
