#include "app/CrashReporter.h"

#include <array>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include <cxxabi.h>
#include <elfutils/libdwfl.h>
#include <execinfo.h>
#include <fcntl.h>
#include <link.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <ucontext.h>
#include <unistd.h>

#include "app/UserDirs.h"

namespace {

constexpr int kSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
constexpr size_t kPathBytes = 1024;

// Everything the handler reads, prepared beforehand: a handler may not allocate.
struct CrashState {
    char directory[kPathBytes] = {};
    char version[64] = {};
    char noDirectory[128] = {};            // why there is no directory, when there is none
    char buildId[2 * 64 + 1] = "unknown";  // the binary's GNU build id in hex: names its debug symbols
    std::array<std::array<char, CrashReporter::kLineBytes>, CrashReporter::kLogLines> lines{};
    // sig_atomic_t lets the handler read a whole value even if the signal interrupts the sink
    // while it is updating the position.
    volatile sig_atomic_t next = 0;   // ring position of the next line
    volatile sig_atomic_t count = 0;  // lines held, up to kLogLines
    bool installed = false;
};
CrashState g_state;
// The handler runs here, and so does the child that reads the debug symbols (elfutils goes deep):
// only the pages it touches are ever mapped.
alignas(16) char g_altStack[1024 * 1024];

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

// The main program's GNU build id, from its PT_NOTE segments, in hex.
void ReadBuildId() {
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void*) -> int {
            for (int i = 0; i < info->dlpi_phnum; ++i) {
                const ElfW(Phdr)& ph = info->dlpi_phdr[i];
                if (ph.p_type != PT_NOTE) continue;
                const auto* at = reinterpret_cast<const unsigned char*>(info->dlpi_addr + ph.p_vaddr);
                const unsigned char* end = at + ph.p_memsz;
                while (at + sizeof(ElfW(Nhdr)) <= end) {
                    const auto* note = reinterpret_cast<const ElfW(Nhdr)*>(at);
                    const unsigned char* name = at + sizeof(ElfW(Nhdr));
                    const unsigned char* desc = name + ((note->n_namesz + 3) & ~3u);
                    if (note->n_type == NT_GNU_BUILD_ID && note->n_namesz == 4 &&
                        std::memcmp(name, "GNU", 4) == 0) {
                        static const char kHex[] = "0123456789abcdef";
                        const size_t bytes = std::min<size_t>(note->n_descsz, 64);
                        for (size_t b = 0; b < bytes; ++b) {
                            g_state.buildId[2 * b] = kHex[desc[b] >> 4];
                            g_state.buildId[2 * b + 1] = kHex[desc[b] & 15];
                        }
                        g_state.buildId[2 * bytes] = '\0';
                        return 1;
                    }
                    at = desc + ((note->n_descsz + 3) & ~3u);
                }
            }
            return 1;  // the first object is the main program: stop either way
        },
        nullptr);
}

// Writes one line per frame with the function, source file and line that the debug symbols give
// (the binary's own, or the -dbgsym package's under /usr/lib/debug found by build id), and the
// module and offset. Runs in a forked child of the crashed process: elfutils allocates, which
// the signal handler itself may not.
void WriteSymbolisedFrames(int fd, void* const* frames, int depth, const void* faultAt) {
    char* debuginfoPath = nullptr;
    const Dwfl_Callbacks callbacks = {dwfl_linux_proc_find_elf, dwfl_standard_find_debuginfo, nullptr,
                                      &debuginfoPath};
    Dwfl* dwfl = dwfl_begin(&callbacks);
    if (dwfl == nullptr || dwfl_linux_proc_report(dwfl, ::getpid()) != 0 ||
        dwfl_report_end(dwfl, nullptr, nullptr) != 0) {
        Put(fd, "(no symbols: the process's modules could not be read)\n");
        return;
    }
    for (int i = 0; i < depth; ++i) {
        const auto address = reinterpret_cast<Dwarf_Addr>(frames[i]);
        // A return address points past its call: look up the call itself. The faulting
        // instruction's own address (the frame under the signal's) is exact.
        const Dwarf_Addr pc = i > 0 && frames[i] != faultAt ? address - 1 : address;
        char number[24];
        Put(fd, "#");
        Digits(i, number);
        Put(fd, number);
        Put(fd, " ");
        Dwfl_Module* module = dwfl_addrmodule(dwfl, pc);
        const char* function = module ? dwfl_module_addrname(module, pc) : nullptr;
        int status = -1;
        char* demangled = function ? abi::__cxa_demangle(function, nullptr, nullptr, &status) : nullptr;
        Put(fd, demangled ? demangled : function ? function : "??");
        std::free(demangled);
        int line = 0;
        const char* file = nullptr;
        if (Dwfl_Line* source = module ? dwfl_module_getsrc(module, pc) : nullptr)
            file = dwfl_lineinfo(source, nullptr, &line, nullptr, nullptr, nullptr);
        if (file) {
            Put(fd, " at ");
            Put(fd, file);
            Put(fd, ":");
            Digits(line, number);
            Put(fd, number);
        }
        Dwarf_Addr start = 0;
        const char* moduleName =
            module ? dwfl_module_info(module, nullptr, &start, nullptr, nullptr, nullptr, nullptr, nullptr)
                   : nullptr;
        if (moduleName) {
            const char* base = std::strrchr(moduleName, '/');
            Put(fd, " (");
            Put(fd, base ? base + 1 : moduleName);
            Put(fd, "+0x");
            char hex[24];
            int n = 0;
            unsigned long long offset = address - start;
            do {
                hex[n++] = "0123456789abcdef"[offset & 15];
                offset >>= 4;
            } while (offset > 0 && n < 23);
            for (int k = 0; k < n; ++k) number[k] = hex[n - 1 - k];
            number[n] = '\0';
            Put(fd, number);
            Put(fd, ")");
        }
        Put(fd, "\n");
    }
    dwfl_end(dwfl);
}

// Symbolises in a child so a crash inside the allocator cannot hang the report: the child gets
// kSymboliseSeconds, then it is killed and the raw frames above stand alone.
void AppendSymbolisedFrames(int fd, void* const* frames, int depth, const void* faultAt) {
    constexpr int kSymboliseSeconds = 10;
    const pid_t child = ::_Fork();
    if (child == 0) {
        WriteSymbolisedFrames(fd, frames, depth, faultAt);
        ::_exit(0);
    }
    if (child < 0) return;
    const timespec tick{0, 10 * 1000 * 1000};
    for (int waited = 0; waited < kSymboliseSeconds * 100; ++waited) {
        if (::waitpid(child, nullptr, WNOHANG) == child) return;
        ::nanosleep(&tick, nullptr);
    }
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    Put(fd, "(symbolising took too long and was stopped)\n");
}

void OnFatalSignal(int sig, siginfo_t*, void* context) {
    const void* faultAt = nullptr;
#if defined(__x86_64__)
    faultAt = reinterpret_cast<const void*>(static_cast<ucontext_t*>(context)->uc_mcontext.gregs[REG_RIP]);
#elif defined(__aarch64__)
    faultAt = reinterpret_cast<const void*>(static_cast<ucontext_t*>(context)->uc_mcontext.pc);
#endif
    if (g_state.directory[0] == '\0') {
        Put(STDERR_FILENO, "hoopshot: the game crashed; no report was written: ");
        Put(STDERR_FILENO, g_state.noDirectory);
        Put(STDERR_FILENO, "\n");
        ::raise(sig);
        return;
    }
    char path[kPathBytes] = {};
    char number[24];
    Append(path, g_state.directory);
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
        Put(fd, "\nBuild ID: ");
        Put(fd, g_state.buildId);
        Put(fd, "\n\nLast log lines:\n");
        const int count = g_state.count, next = g_state.next;
        for (int i = 0; i < count; ++i) {
            const int at = (next - count + i + CrashReporter::kLogLines) % CrashReporter::kLogLines;
            Put(fd, g_state.lines[size_t(at)].data());
            Put(fd, "\n");
        }
        Put(fd, "\nBacktrace:\n");
        void* frames[64];
        const int depth = ::backtrace(frames, 64);
        ::backtrace_symbols_fd(frames, depth, fd);
        Put(fd, "\nBacktrace with symbols:\n");
        AppendSymbolisedFrames(fd, frames, depth, faultAt);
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

std::filesystem::path CrashReporter::DefaultDirectory() {
    const std::filesystem::path state = UserDirs::State();
    return state.empty() ? state : state / "crashes";
}

void CrashReporter::Install(const std::filesystem::path& directory, const std::string& version) {
    std::strncpy(g_state.directory, directory.c_str(), sizeof g_state.directory - 1);
    std::strncpy(g_state.version, version.c_str(), sizeof g_state.version - 1);
    std::strncpy(g_state.noDirectory, UserDirs::NoFolderMessage("XDG_STATE_HOME").c_str(),
                 sizeof g_state.noDirectory - 1);
    // The first backtrace() loads the unwinder; doing it here keeps the handler from allocating.
    void* warmUp[1];
    ::backtrace(warmUp, 1);
    ReadBuildId();

    if (!g_state.installed) {
        stack_t stack{};
        stack.ss_sp = g_altStack;
        stack.ss_size = sizeof g_altStack;
        ::sigaltstack(&stack, nullptr);  // so a stack overflow can still be reported
        struct sigaction action {};
        action.sa_sigaction = OnFatalSignal;
        action.sa_flags = SA_SIGINFO | SA_RESETHAND | SA_ONSTACK;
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
