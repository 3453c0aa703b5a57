/*
 * Keeps a queue of pop-ups and lets one be on screen at a time. `show` appends, `openNext` opens
 * the front one, and that form's exit delegate calls `onGone`, which frees the place and asks for
 * the next.
 */
#include "forms/common/Receipts.h"

#include "forms/common/Navigation.h"
#include "qorCore/component/tools/Tools.h"
#include "qorCore/component/ui/UIBase.h"

#include <algorithm>

namespace qor {

Receipts& Receipts::getInstance() {
    static Receipts receipts;
    return receipts;
}

void Receipts::show(const std::string& layout, std::function<void()> prepare, Fill fill) {
    waiting.push_back({layout, std::move(prepare), std::move(fill)});
    if (showing.empty())
        openNext();
}

bool Receipts::isDue(const std::string& layout) const {
    return showing == layout ||
           std::any_of(waiting.begin(), waiting.end(), [&](const Receipt& each) { return each.layout == layout; });
}

void Receipts::openNext() {
    // A pop-up that fails to open leaves `showing` empty, so the loop moves on and one bad layout
    // cannot block those behind it.
    while (!waiting.empty() && showing.empty()) {
        Receipt next = std::move(waiting.front());
        waiting.pop_front();
        if (next.prepare)
            next.prepare();
        cc::UIBase* form = openPopUp(next.layout);
        if (form) {
            if (next.fill)
                next.fill(*form);
            showing = next.layout;
            form->exitDelegate += [](cc::UIBase*) { getInstance().onGone(); };
        }
    }
}

// A `show` before the next frame may open the front receipt itself; the posted `openNext` then
// finds `showing` set and does nothing.
void Receipts::onGone() {
    showing.clear();
    // The next one opens on the frame after, once the one before is off the stack.
    if (!waiting.empty())
        cc::Tools::pushFunctionToTesselThread([] { getInstance().openNext(); });
}

} // namespace qor
