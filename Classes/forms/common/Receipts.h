#pragma once

#include <deque>
#include <functional>
#include <string>

namespace qor {

/// The pop-ups that tell the player what has just arrived: the purchase's success and each reward granted with it.
/// Asked for together, they come one after another in the order asked, each once the one before has gone, so that
/// none is drawn over another.
class Receipts {
public:
    static Receipts& getInstance();

    /// `prepare` runs just before the pop-up opens, to hand it what it shows.
    void show(const std::string& layout, std::function<void()> prepare = {});

private:
    struct Receipt {
        std::string layout;
        std::function<void()> prepare;
    };

    void openNext();
    void onGone();

    std::deque<Receipt> waiting;
    bool showing = false;
};

} // namespace qor
