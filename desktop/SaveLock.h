#pragma once

#include <filesystem>

namespace desktop {

/// Keeps a second game out of a save folder. Each game holds the save in memory and writes only what it changes, so
/// two of them would mix one's masks with the other's balances. The lock ends with the process, however that ends.
class SaveLock {
public:
    /// Throws `StartError` when another game holds the folder.
    explicit SaveLock(const std::filesystem::path& folder);
    SaveLock(const SaveLock&) = delete;
    SaveLock& operator=(const SaveLock&) = delete;
    ~SaveLock();

private:
    int descriptor;
};

} // namespace desktop
