#include "tessel/window/OffscreenDisplay.h"

#include "tessel/base/Log.h"
#include "tessel/loop/Director.h"
#include "tessel/loop/View.h"
#include "tessel/render/Renderer.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <utility>

namespace tessel {

struct OffscreenDisplay::Context {
    ~Context() {
        eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        eglDestroyContext(display, gl);
        eglDestroySurface(display, surface);
    }

    bool open(const Size& size) {
        const EGLint needs[]{EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_ES2_BIT, //
                             EGL_RED_SIZE, 8, EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE, 8, EGL_STENCIL_SIZE, 8, EGL_NONE};
        const EGLint extent[]{EGL_WIDTH, static_cast<EGLint>(size.width), EGL_HEIGHT, static_cast<EGLint>(size.height),
                              EGL_NONE};
        const EGLint version[]{EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
        EGLConfig config = nullptr;
        EGLint configCount = 0;
        if (!eglInitialize(display, nullptr, nullptr) || !eglBindAPI(EGL_OPENGL_ES_API) ||
            !eglChooseConfig(display, needs, &config, 1, &configCount) || configCount == 0)
            return false;
        surface = eglCreatePbufferSurface(display, config, extent);
        gl = eglCreateContext(display, config, EGL_NO_CONTEXT, version);
        return surface && gl && eglMakeCurrent(display, surface, surface, gl);
    }

    /// It belongs to the process, and stays initialised.
    EGLDisplay display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    EGLSurface surface = EGL_NO_SURFACE;
    EGLContext gl = EGL_NO_CONTEXT;
};

std::unique_ptr<OffscreenDisplay> OffscreenDisplay::open(const Size& frameSize) {
    auto context = std::make_unique<Context>();
    if (!context->open(frameSize)) {
        log("There is no off-screen GL (EGL error 0x%x)", static_cast<unsigned>(eglGetError()));
        return nullptr;
    }
    Director::instance().setView(View::create("", frameSize));
    return std::unique_ptr<OffscreenDisplay>(new OffscreenDisplay(std::move(context)));
}

OffscreenDisplay::OffscreenDisplay(std::unique_ptr<Context> context) : context(std::move(context)) {
    Director::instance().getRenderer().attachContext();
}

OffscreenDisplay::~OffscreenDisplay() {
    Director::instance().getRenderer().detachContext();
}

} // namespace tessel
