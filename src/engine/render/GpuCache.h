#pragma once

#include <memory>
#include <unordered_map>

namespace stickworks {

/// What the GPU holds for each shared asset, such as the buffers of a mesh, for no longer than the asset lives.
template <class Asset, class Copy>
class GpuCache {
public:
    /// Makes the copy from the arguments if the asset has none yet. It stays where it is while the asset lives.
    template <class... Args>
    Copy& Get(const std::shared_ptr<const Asset>& asset, Args&&... args) {
        auto found = entries.find(asset.get());
        // A new asset may have taken the address of a dead one.
        if (found == entries.end() || found->second.asset.expired()) {
            found = entries.insert_or_assign(asset.get(), Entry{asset, Copy(std::forward<Args>(args)...)}).first;
        }
        return found->second.copy;
    }

    /// Null while the asset has no copy.
    const Copy* Find(const std::shared_ptr<const Asset>& asset) const {
        const auto found = entries.find(asset.get());
        return found == entries.end() || found->second.asset.expired() ? nullptr : &found->second.copy;
    }

    /// Frees the copies of the assets that are gone.
    void Sweep() {
        std::erase_if(entries, [](const auto& entry) { return entry.second.asset.expired(); });
    }

private:
    struct Entry {
        std::weak_ptr<const Asset> asset;
        Copy copy;
    };

    std::unordered_map<const Asset*, Entry> entries;
};

}  // namespace stickworks
