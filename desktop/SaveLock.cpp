#include "desktop/SaveLock.h"

#include "desktop/StartError.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace desktop {

// A browser that the game opens must not inherit the lock.
SaveLock::SaveLock(const std::filesystem::path& folder) : descriptor(open(folder.c_str(), O_RDONLY | O_CLOEXEC)) {
    // A file system without locks is no reason not to play.
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(descriptor);
        throw StartError{"Another FreshJet is using the save in " + folder.string() + "."};
    }
}

SaveLock::~SaveLock() {
    close(descriptor);
}

} // namespace desktop
