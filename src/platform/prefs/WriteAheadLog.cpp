#include "platform/prefs/WriteAheadLog.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

// The write-ahead log layout (SQLite file format, "WAL File Format"): a 32-byte header, then frames of a
// 24-byte header and one page. Every field is big-endian; the checksums add 32-bit words in the byte
// order the magic number names.
constexpr size_t kLogHeaderSize = 32;
constexpr size_t kLogFrameHeaderSize = 24;
constexpr uint32_t kLogMagic = 0x377f0682;  // | 1: checksum words are big-endian
constexpr uint32_t kLogVersion = 3007000;

uint32_t Read32(const unsigned char* p, bool bigEndian) {
    if (bigEndian) return uint32_t{p[0]} << 24 | uint32_t{p[1]} << 16 | uint32_t{p[2]} << 8 | uint32_t{p[3]};
    return uint32_t{p[3]} << 24 | uint32_t{p[2]} << 16 | uint32_t{p[1]} << 8 | uint32_t{p[0]};
}

void AddChecksum(const unsigned char* data, size_t size, bool bigEndian, uint32_t& s0, uint32_t& s1) {
    for (size_t i = 0; i + 8 <= size; i += 8) {
        s0 += Read32(data + i, bigEndian) + s1;
        s1 += Read32(data + i + 4, bigEndian) + s0;
    }
}

// Whether some frame after the first carries the header's salts: the log's current round went on past
// its first frame, so a commit may live in it.
bool LaterFrameOfTheRound(std::FILE* file, uint64_t size, uint32_t pageSize, uint32_t salt1, uint32_t salt2) {
    unsigned char frame[kLogFrameHeaderSize];
    const uint64_t step = kLogFrameHeaderSize + pageSize;
    for (uint64_t at = kLogHeaderSize + step; at + kLogFrameHeaderSize <= size; at += step) {
        if (std::fseek(file, static_cast<long>(at), SEEK_SET) != 0) return true;  // unreadable: assume so
        if (std::fread(frame, 1, sizeof frame, file) != sizeof frame) return true;
        if (Read32(frame + 8, true) == salt1 && Read32(frame + 12, true) == salt2) return true;
    }
    return false;
}
}  // namespace

std::string WriteAheadLog::Damage(const std::filesystem::path& log) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(log, ec);
    if (ec || size == 0) return {};
    // A log is created empty and gets its header with its first frame: one shorter than its header was
    // cut short by a kill before anything in it was committed.
    if (size < kLogHeaderSize) return {};
    std::FILE* file = std::fopen(log.c_str(), "rb");
    if (file == nullptr) return std::string("it cannot be read: ") + std::strerror(errno);
    std::vector<unsigned char> bytes(kLogHeaderSize);
    size_t got = std::fread(bytes.data(), 1, bytes.size(), file);
    const unsigned char* header = bytes.data();
    const uint32_t magic = Read32(header, true);
    const uint32_t pageSize = Read32(header + 8, true);
    std::string damage;
    if (got != kLogHeaderSize || (magic & ~1u) != kLogMagic) {
        damage = "it is not a write-ahead log";
    } else if (Read32(header + 4, true) != kLogVersion) {
        damage = "its format version is unknown";
    } else if (pageSize < 512 || pageSize > 65536 || (pageSize & (pageSize - 1)) != 0) {
        damage = "its page size is invalid";
    }
    const bool bigEndianSums = (magic & 1u) != 0;
    const uint32_t salt1 = Read32(header + 16, true), salt2 = Read32(header + 20, true);
    uint32_t s0 = 0, s1 = 0;
    if (damage.empty()) {
        AddChecksum(header, 24, bigEndianSums, s0, s1);
        if (s0 != Read32(header + 24, true) || s1 != Read32(header + 28, true)) {
            // A header is written only when a round starts, all before it checkpointed: one half
            // written, with no frame of its round after it, holds nothing committed.
            const bool framesFollow =
                LaterFrameOfTheRound(file, size, pageSize, salt1, salt2) ||
                (size >= kLogHeaderSize + kLogFrameHeaderSize &&
                 std::fseek(file, kLogHeaderSize, SEEK_SET) == 0 &&
                 std::fread(bytes.data(), 1, kLogFrameHeaderSize, file) == kLogFrameHeaderSize &&
                 Read32(bytes.data() + 8, true) == salt1 && Read32(bytes.data() + 12, true) == salt2);
            if (!framesFollow) {
                std::fclose(file);
                return {};
            }
            damage = "its header checksum is wrong";
        }
    }
    if (!damage.empty() || size < kLogHeaderSize + kLogFrameHeaderSize + pageSize) {
        std::fclose(file);
        return damage;
    }
    bytes.resize(kLogFrameHeaderSize + pageSize);
    got = std::fread(bytes.data(), 1, bytes.size(), file);
    const bool moreOfTheRound =
        got == bytes.size() && LaterFrameOfTheRound(file, size, pageSize, salt1, salt2);
    std::fclose(file);
    const unsigned char* frame = bytes.data();
    if (got != bytes.size()) return std::string("it cannot be read: ") + std::strerror(errno);
    const uint32_t frameSalt1 = Read32(frame + 8, true), frameSalt2 = Read32(frame + 12, true);
    if (frameSalt1 != salt1 || frameSalt2 != salt2) {
        // A restart counts the first salt up by one; the old round's frames were all checkpointed.
        if (frameSalt1 + 1 == salt1) return {};
        return "its first frame belongs to no log";
    }
    AddChecksum(frame, 8, bigEndianSums, s0, s1);
    AddChecksum(frame + kLogFrameHeaderSize, pageSize, bigEndianSums, s0, s1);
    // A first frame half written by a kill, with nothing of its round after it, was never committed.
    if ((s0 != Read32(frame + 16, true) || s1 != Read32(frame + 20, true)) && moreOfTheRound)
        return "the checksum of its first frame is wrong";
    return {};
}
