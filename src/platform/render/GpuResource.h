#pragma once

#include <atomic>
#include <cstdint>

// What a renderer made on the GPU for a CPU-side asset (a mesh's buffers, a texture's image).
// The asset owns it and drops it when it changes or dies; `owner` names the renderer context
// that made it, so a second renderer never uses buffers of another context.
class GpuResource {
public:
    explicit GpuResource(uint64_t ownerContext, uint64_t uploadedVersion)
        : owner(ownerContext), version(uploadedVersion) {}
    virtual ~GpuResource() = default;
    GpuResource(const GpuResource&) = delete;
    GpuResource& operator=(const GpuResource&) = delete;

    const uint64_t owner;
    const uint64_t version;

    // A version no asset of this process had before: an asset's address and version then name
    // its content even after another asset took the memory of a freed one.
    [[nodiscard]] static uint64_t NewVersion() {
        static std::atomic<uint64_t> next{1};
        return next.fetch_add(1, std::memory_order_relaxed);
    }
};
