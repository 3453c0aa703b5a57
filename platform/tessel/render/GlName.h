#pragma once

namespace tessel {

/// Owns one GL object. Once the context that made it is gone it holds nothing, so its owner may outlive the display.
class GlName {
public:
    enum class Kind { Texture, Framebuffer, Renderbuffer, Program };

    GlName() = default;
    GlName(const GlName&) = delete;
    GlName& operator=(const GlName&) = delete;
    ~GlName() { reset(); }

    /// Makes a new object in the current context, in place of the one held.
    unsigned generate(Kind newKind);
    void reset();
    unsigned get() const { return context == currentContext ? name : 0; }
    explicit operator bool() const { return get() != 0; }

    /// The context is about to be destroyed, with every object in it.
    static void forgetAll() { ++currentContext; }

private:
    static inline unsigned currentContext = 0;

    unsigned name = 0;
    unsigned context = 0;
    Kind kind = Kind::Texture;
};

} // namespace tessel
