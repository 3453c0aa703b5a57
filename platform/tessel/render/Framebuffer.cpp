/*
 * Creates a colour texture and a stencil buffer on the first bind and joins them into a
 * framebuffer; later binds only select it. After the context is lost the name reads as zero, so
 * the next bind builds everything again.
 */
#include "tessel/render/Framebuffer.h"

#include "tessel/base/Log.h"

#include <GLES2/gl2.h>

#include <vector>

namespace tessel {

void Framebuffer::bind() {
    if (name) {
        glBindFramebuffer(GL_FRAMEBUFFER, name.get());
        return;
    }
    // Passing null to GL would leave the texture's contents undefined. Four bytes a pixel are more
    // than enough for the two-byte format.
    const std::vector<Color4B> clear(static_cast<std::size_t>(width) * height);
    glBindTexture(GL_TEXTURE_2D, color.generate(GlName::Kind::Texture));
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA,
                 format == PixelFormat::RGBA4444 ? GL_UNSIGNED_SHORT_4_4_4_4 : GL_UNSIGNED_BYTE, clear.data());
    glBindRenderbuffer(GL_RENDERBUFFER, stencil.generate(GlName::Kind::Renderbuffer));
    glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, width, height);

    glBindFramebuffer(GL_FRAMEBUFFER, name.generate(GlName::Kind::Framebuffer));
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color.get(), 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, stencil.get());
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        log("GL can't draw into a texture of %d x %d", width, height);
}

} // namespace tessel
