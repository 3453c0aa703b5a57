#pragma once

namespace tessel {

/// The keys that mean something by themselves. What is typed arrives as text, through a TextInputListener.
enum class KeyCode {
    Other = 0,
    /// Escape on a keyboard.
    Back = 6,
    Backspace = 7,
    Enter = 10,
    Delete = 23,
    Home = 24,
    End = 25,
    Left = 26,
    Right = 27,
    /// The second code by which a device may report its back key.
    DeviceBack = 76,
};

} // namespace tessel
