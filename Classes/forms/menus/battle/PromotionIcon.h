#pragma once

namespace cc {
class UIBase;
}

namespace qor {

/// The icon of another game, which the host lays over a result screen. It goes with the form that has it as a member.
class PromotionIcon {
public:
    PromotionIcon() = default;
    PromotionIcon(const PromotionIcon&) = delete;
    PromotionIcon& operator=(const PromotionIcon&) = delete;
    ~PromotionIcon();

    /// Does nothing without an anchor.
    void showAt(const cc::UIBase* anchor) const;
};

} // namespace qor
