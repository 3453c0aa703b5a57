#pragma once

#include <deque>
#include <functional>
#include <string>

namespace cc {
class UIBase;
}

namespace qor {

/// The pop-ups that tell the player what has just arrived: the purchase's success and each reward granted with it.
/// Asked for together, they come one after another in the order asked, each once the one before has gone, so that
/// none is drawn over another.
class Receipts {
public:
    static Receipts& getInstance();

    using Fill = std::function<void(cc::UIBase& popUp)>;

    /// `prepare` runs just before the pop-up opens, to hand it what it shows; `fill` runs on the pop-up once it is
    /// open.
    void show(const std::string& layout, std::function<void()> prepare = {}, Fill fill = {});
    /// Whether a pop-up of that layout is on screen from here or still waits its turn.
    bool isDue(const std::string& layout) const;

private:
    struct Receipt {
        std::string layout;
        std::function<void()> prepare;
        Fill fill;
    };

    void openNext();
    void onGone();

    std::deque<Receipt> waiting;
    /// The layout on screen, empty while none is.
    std::string showing;
};

} // namespace qor
