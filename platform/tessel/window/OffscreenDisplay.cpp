/*
 * Opens an OpenGL ES 2 context on a surface in memory and ties the renderer to it. `open` sets up
 * EGL first, installs the view only once the context is current, and then lets the constructor
 * attach the renderer. Destruction goes the other way: the renderer detaches, then the context and
 * surface go.
 */
#include "tessel/window/OffscreenDisplay.h"

#include "tessel/base/Log.h"
#include "tessel/loop/Director.h"
#include "tessel/loop/View.h"
#include "tessel/render/Renderer.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <array>
#include <span>
#include <utility>

namespace tessel {
namespace {

constexpr EGLint CHANNEL_BITS = 8;

/// Null when there is none. EGL lists deeper colours first, which are slower to draw and round differently.
EGLConfig chooseConfig(EGLDisplay display) {
    // Attribute and value pairs, read by EGL as one flat list that ends at EGL_NONE.
    constexpr std::array<std::array<EGLint, 2>, 5> NEEDS{{
        {EGL_SURFACE_TYPE, EGL_PBUFFER_BIT},
        {EGL_RENDERABLE_TYPE, EGL_OPENGL_ES2_BIT},
        {EGL_RED_SIZE, CHANNEL_BITS},
        {EGL_STENCIL_SIZE, CHANNEL_BITS},
        {EGL_NONE, EGL_NONE},
    }};
    std::array<EGLConfig, 256> configs{};
    EGLint count = 0;
    // The sizes asked for are minimums, so a config with 10 bits of red can be listed too; the
    // loop below takes the first with exactly 8. If the call fails, `count` stays 0 and the result
    // is null.
    eglChooseConfig(display, NEEDS.front().data(), configs.data(), configs.size(), &count);
    for (const EGLConfig config : std::span(configs).first(count)) {
        EGLint redBits = 0;
        if (eglGetConfigAttrib(display, config, EGL_RED_SIZE, &redBits) && redBits == CHANNEL_BITS)
            return config;
    }
    return nullptr;
}

} // namespace

struct OffscreenDisplay::Context {
    ~Context() {
        // Released first, because EGL puts off destroying a context or surface that is still
        // current.
        eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        eglDestroyContext(display, gl);
        eglDestroySurface(display, surface);
    }

    bool open(const Size& size) {
        const EGLint extent[]{EGL_WIDTH, static_cast<EGLint>(size.width), EGL_HEIGHT, static_cast<EGLint>(size.height),
                              EGL_NONE};
        const EGLint version[]{EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
        // The bound API decides what kind of context `eglCreateContext` makes, so it is bound
        // before that call.
        if (!eglInitialize(display, nullptr, nullptr) || !eglBindAPI(EGL_OPENGL_ES_API))
            return false;
        const EGLConfig config = chooseConfig(display);
        surface = eglCreatePbufferSurface(display, config, extent);
        gl = eglCreateContext(display, config, EGL_NO_CONTEXT, version);
        // One check covers the steps above: without a config no surface can be made, and that
        // shows here.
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
        // The error is read while `context` still exists, as the EGL calls in its destructor would
        // replace it.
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
    // Runs before the `context` member is destroyed, so the renderer detaches while its GL context
    // still exists.
    Director::instance().getRenderer().detachContext();
}

} // namespace tessel
