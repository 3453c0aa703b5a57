/*
 * Creates and deletes GL objects by kind, stamping each with the context count so that names from
 * a lost context are recognised.
 */
#include "tessel/render/GlName.h"

#include <GLES2/gl2.h>

namespace tessel {

unsigned GlName::generate(Kind newKind) {
    reset();
    kind = newKind;
    context = currentContext;
    switch (kind) {
    case Kind::Texture: glGenTextures(1, &name); break;
    case Kind::Framebuffer: glGenFramebuffers(1, &name); break;
    case Kind::Renderbuffer: glGenRenderbuffers(1, &name); break;
    case Kind::Program: name = glCreateProgram(); break;
    }
    return name;
}

void GlName::reset() {
    // A stale name reads as zero and is not deleted, since the new context may have given that
    // number to another object.
    if (get() != 0) {
        switch (kind) {
        case Kind::Texture: glDeleteTextures(1, &name); break;
        case Kind::Framebuffer: glDeleteFramebuffers(1, &name); break;
        case Kind::Renderbuffer: glDeleteRenderbuffers(1, &name); break;
        case Kind::Program: glDeleteProgram(name); break;
        }
    }
    name = 0;
}

} // namespace tessel
