#pragma once

#include "desktop/DesktopGame.h"
#include "tessel/base/Geometry.h"

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

namespace support {
class TempFolder;
}
namespace tessel {
class Application;
class OffscreenDisplay;
} // namespace tessel

namespace drive {

/// A command could not be carried out, or an expectation did not hold.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct DriverOptions {
    /// Without a save folder the game starts as a new player.
    desktop::Options game;
    unsigned seed = 1;
    /// Local time.
    std::string clock = "2026-03-02T12:00:00";
    /// Needed for `shot`.
    bool canDraw = false;
    /// Where to add a line with the hash of each state that the save is about to commit; none when empty.
    std::string commitLog;
};

/// The real game with the desktop host, run with no window and as fast as it goes, and reached from outside as a player
/// reaches it. There can be one in a process. Points are design units from the top left, as in a screenshot.
class Driver {
public:
    static constexpr int WAIT_FRAMES = 1800;
    static constexpr int FLIGHT_FRAMES = 20'000;

    explicit Driver(DriverOptions options = {});
    ~Driver();

    /// Carries out commands, one a line (tests/plays/README.md). Throws `Failure` at the first that fails. Stops early,
    /// saying at which line, once a monkey has quit the game.
    void run(const std::string& script);
    /// What `print` would show for "coins", "key KEY", "text FORM CONTROL" and so on.
    std::string query(const std::string& what) const;
    /// Ends the game as a player's does. False when the save lacks the last changes.
    bool finish();

    /// The game is launched by its first frame.
    void frames(int count);
    void wait(const std::string& form, int mostFrames = WAIT_FRAMES);
    void fly(const std::string& form, int mostFrames = FLIGHT_FRAMES);
    void tap(const std::string& form, const std::string& control);
    void tap(tessel::Vec2 point);
    void drag(tessel::Vec2 from, tessel::Vec2 to, int frameCount);
    /// A finger that goes down and stays down, over frames, waits and screens, until it is lifted.
    void press(tessel::Vec2 point);
    void moveHeld(tessel::Vec2 to, int frameCount);
    void lift();
    void back();
    void monkey(int inputs);
    void shot(const std::string& file);
    /// While full, no file that the game writes can grow, as on a disk with no room left.
    void fillDisk(bool full);

private:
    class Command;

    void carryOut(Command& command);
    void logCommits(const std::string& file);
    void launch();
    void type(const std::string& text);
    void expect(Command& command) const;
    std::string query(Command& command) const;

    unsigned seed;
    /// Where the pressed finger is, while one is down.
    std::optional<tessel::Vec2> heldFinger;
    int inputsAwayFromMenu = 0;
    /// A monkey confirmed the exit, so the rest of the script is for a new start.
    bool quitByMonkey = false;
    /// Null when the caller chose the save folder.
    std::unique_ptr<support::TempFolder> temporarySaves;
    std::unique_ptr<tessel::OffscreenDisplay> display;
    std::unique_ptr<desktop::DesktopGame> game;
    /// Open while commits are written down, else -1.
    int commitLog = -1;
    tessel::Application* application = nullptr;
};

} // namespace drive
