// The same moving, turning sprites over two full-screen layers, drawn to completion in three ways: by the node tree, by
// one hand-written vertex buffer, and by SDL's renderer.

#include "tessel/loop/Director.h"
#include "tessel/render/Program.h"
#include "tessel/render/Renderer.h"
#include "tessel/scene/Sprite.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/TestEngine.h"

#include <GLES2/gl2.h>
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <glm/common.hpp>
#include <glm/ext/matrix_clip_space.hpp>

#include <array>
#include <cmath>
#include <cstddef>
#include <vector>

namespace {

using namespace tessel;

constexpr int WIDTH = 480;
constexpr int HEIGHT = 854;
constexpr int SPRITE_SIDE = 32;
/// Shaders compile and buffers grow in these, before the clock starts.
constexpr int WARM_UP_FRAMES = 5;

const Vec2 SCREEN(WIDTH, HEIGHT);

// The motion that all three ways share. Each starts from the same makeMovers list and steps every
// mover once a frame, so they have the same sprites to draw.
struct Mover {
    void step() {
        // glm::mod rounds down, so a sprite that leaves at the left or bottom comes back on the
        // other side: x = -1 becomes 479. std::fmod would keep the minus sign; it will do for the
        // angle, which starts at 0 or more and only grows.
        position = glm::mod(position + velocity, SCREEN);
        degrees = std::fmod(degrees + 3, 360.0f);
    }

    Vec2 position;
    Vec2 velocity;
    float degrees;
};

/// Spread evenly over the screen by irrational steps.
std::vector<Mover> makeMovers(const benchmark::State& state) {
    std::vector<Mover> movers;
    // Nothing is random, so every run gets the same movers. Mover 1 starts at about (362, 487),
    // and each moves 2 units a frame in the direction of i radians. A float counts exactly far
    // beyond the 10,000 used here.
    for (float i = 0; i < static_cast<float>(state.range(0)); ++i)
        movers.push_back({glm::fract(i * Vec2(0.7549f, 0.5698f)) * SCREEN, 2.0f * Vec2(std::cos(i), std::sin(i)), i});
    return movers;
}

template <class Paint>
Image paint(int width, int height, Paint colorAt) {
    Image image(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            image.at(x, y) = colorAt(x, y);
    }
    return image;
}

/// An opaque sky, a see-through layer of cloud, and a soft dot.
std::array<Image, 3> makePictures() {
    // The blue of the sky rises from 60 to 166 at the last row, within a byte. The cloud's alpha
    // runs from 0 to 95 in diagonal bands, so every pixel of that layer has to be blended or at
    // least looked at.
    return {paint(WIDTH, HEIGHT, [](int, int y) { return Color4B(10, 30, 60 + y / 8, 255); }),
            paint(WIDTH, HEIGHT, [](int x, int y) { return Color4B(255, 255, 255, (x + y) % 96); }),
            paint(SPRITE_SIDE, SPRITE_SIDE, [](int x, int y) {
                // Distance is 0 at the centre and 1 at the rim. The alpha made from it is 2 at the
                // centre, 1 halfway out, 0 at the rim and negative in the corners, so the soft
                // edge depends on toBytes limiting it.
                const float distance = glm::length(Vec2(x, y) - SPRITE_SIDE / 2.0f) / (SPRITE_SIDE / 2.0f);
                return Color4F(1, 0.6f, 0.2f, 2 - 2 * distance).toBytes();
            })};
}

template <class Frame>
void measure(benchmark::State& state, Frame frame) {
    for (int i = 0; i < WARM_UP_FRAMES; ++i)
        frame();
    std::size_t allocations = 0;
    for ([[maybe_unused]] auto iteration : state) {
        // The counter lives for one frame only, so the allocations of the warm-up and of the
        // benchmark loop stay out of the reported mean.
        const support::AllocationCounter counter;
        frame();
        allocations += counter.count();
    }
    state.counters["allocations"] = {static_cast<double>(allocations), benchmark::Counter::kAvgIterations};
}

class MovingSprite : public Sprite {
public:
    MovingSprite(Texture* texture, const Mover& mover) : mover(mover) {
        initWithTexture(texture);
        scheduleUpdate();
    }

    void update(float) override {
        mover.step();
        setPosition(mover.position);
        setRotation(mover.degrees);
    }

private:
    // A copy, because the list that nodeTree takes it from is gone once the sprites are made.
    Mover mover;
};

void nodeTree(benchmark::State& state) {
    support::TestEngine engine(support::Drawing::EveryFrame);
    const auto [sky, cloud, dot] = makePictures();
    for (const Image* layer : {&sky, &cloud})
        engine.add(Sprite::createWithTexture(Texture::create(*layer)))->setPosition(SCREEN / 2.0f);
    Texture* texture = Texture::create(dot);
    for (const Mover& mover : makeMovers(state))
        engine.add(autoreleased(new MovingSprite(texture, mover)));

    const Renderer& renderer = Director::instance().getRenderer();
    measure(state, [&] {
        engine.runFrames();
        renderer.finish();
    });
    state.counters["draw_calls"] = renderer.getDrawCallCount();
}

// The vectors right and up reach from the centre to the middle of a side, so they carry both half
// the size and the rotation. With centre (100, 100), right (16, 0) and up (0, 16), the top left is
// (84, 116). Colours and texture coordinates stay as they were.
void writeQuad(Quad& quad, const Vec2& center, const Vec2& right, const Vec2& up) {
    quad.topLeft.position = {center - right + up, 0};
    quad.bottomLeft.position = {center - right - up, 0};
    quad.topRight.position = {center + right + up, 0};
    quad.bottomRight.position = {center + right - up, 0};
}

/// Binds a vertex buffer, and an index buffer for that many quads. They go with the context.
void bindQuadBuffers(std::size_t quadCount) {
    std::vector<GLushort> indices;
    // Each quad is two triangles that share the edge between corners 1 and 2; quad 1 gives 4, 5,
    // 6, 7, 6, 5. Indices of 16 bits reach 16,384 quads, and the largest run here needs 10,001.
    for (std::size_t quad = 0; quad < quadCount; ++quad) {
        for (const int corner : {0, 1, 2, 3, 2, 1})
            indices.push_back(static_cast<GLushort>(quad * 4 + corner));
    }
    std::array<GLuint, 2> buffers{};
    glGenBuffers(buffers.size(), buffers.data());
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(indices).size_bytes(), indices.data(), GL_STATIC_DRAW);
    // glVertexAttribPointer records the array buffer bound at that moment, so the vertex buffer
    // must be bound before this, and the pointer argument is then an offset into it. Types other
    // than float are normalized, which turns a colour byte of 255 into 1.0.
    const auto describe = [](GLuint attribute, GLint size, GLenum type, std::size_t offset) {
        glVertexAttribPointer(attribute, size, type, type != GL_FLOAT, sizeof(Vertex), reinterpret_cast<void*>(offset));
        glEnableVertexAttribArray(attribute);
    };
    describe(Program::POSITION, 3, GL_FLOAT, offsetof(Vertex, position));
    describe(Program::COLOR, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    describe(Program::TEX_COORD, 2, GL_FLOAT, offsetof(Vertex, uv));
}

/// The engine lends its context, shader and textures; a frame is plain GL.
void bareGl(benchmark::State& state) {
    const support::TestEngine engine(support::Drawing::EveryFrame);
    const auto [sky, cloud, dot] = makePictures();
    const std::array<Ref<Texture>, 3> textures{Texture::create(sky), Texture::create(cloud), Texture::create(dot)};
    const Ref<Program> program = Program::create(Program::STANDARD_FRAGMENT_SHADER);
    // glUniformMatrix4fv writes to the program in use, so this has to come before it.
    program->use();
    const Mat4 projection = glm::ortho<float>(0, WIDTH, 0, HEIGHT);
    glUniformMatrix4fv(program->getUniformLocation("u_projection"), 1, GL_FALSE, &projection[0].x);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    std::vector<Mover> movers = makeMovers(state);
    Quad screen;
    screen.setArea({0, 0, WIDTH, HEIGHT});
    screen.setTextureArea({0, 0, 1, 1});
    // Quad 0 covers the screen and serves both layers; mover i owns quad 1 + i. All start as
    // copies of the screen quad, which gives the sprites their texture area, and writeQuad later
    // replaces only the positions.
    std::vector<Quad> quads(1 + movers.size(), screen);
    bindQuadBuffers(quads.size());
    const auto drawQuads = [](Texture* texture, std::size_t first, std::size_t count) {
        texture->bind();
        // The last argument is a byte offset into the index buffer: the sprites start at quad 1,
        // so at 6 indices of 2 bytes, or 12.
        glDrawElements(GL_TRIANGLES, count * 6, GL_UNSIGNED_SHORT,
                       reinterpret_cast<void*>(first * 6 * sizeof(GLushort)));
    };

    measure(state, [&] {
        for (std::size_t i = 0; i < movers.size(); ++i) {
            movers[i].step();
            // With y pointing up, a positive angle turns anticlockwise. The minus makes the
            // sprites turn clockwise, as SDL does with the same degrees.
            const float angle = -toRadians(movers[i].degrees);
            const Vec2 right = Vec2(std::cos(angle), std::sin(angle)) * (SPRITE_SIDE / 2.0f);
            writeQuad(quads[1 + i], movers[i].position, right, {-right.y, right.x});
        }
        // The whole buffer is specified anew each frame, which lets the driver hand out fresh
        // storage instead of waiting for draws that still read the old one.
        glBufferData(GL_ARRAY_BUFFER, std::span(quads).size_bytes(), quads.data(), GL_STREAM_DRAW);
        glClear(GL_COLOR_BUFFER_BIT);
        // The sky is opaque, so it is drawn without blending. With the cloud and all the sprites
        // in one call, a frame takes three draw calls.
        glDisable(GL_BLEND);
        drawQuads(textures[0], 0, 1);
        glEnable(GL_BLEND);
        drawQuads(textures[1], 0, 1);
        drawQuads(textures[2], 1, movers.size());
        glFinish();
    });
}

// The texture belongs to the renderer, and SDL_DestroyRenderer frees it. RGBA32 names the order of
// the bytes in memory, whatever the machine's byte order, and the row length passed on is in
// bytes.
SDL_Texture* upload(SDL_Renderer* renderer, const Image& image, SDL_BlendMode blend) {
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                             image.getWidth(), image.getHeight());
    SDL_UpdateTexture(texture, nullptr, image.getPixels().data(), image.getWidth() * static_cast<int>(sizeof(Color4B)));
    SDL_SetTextureBlendMode(texture, blend);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}

void measureSdl(benchmark::State& state, SDL_Renderer* renderer) {
    const auto [sky, cloud, dot] = makePictures();
    const std::array layers{upload(renderer, sky, SDL_BLENDMODE_NONE), upload(renderer, cloud, SDL_BLENDMODE_BLEND)};
    SDL_Texture* texture = upload(renderer, dot, SDL_BLENDMODE_BLEND);
    std::vector<Mover> movers = makeMovers(state);
    measure(state, [&] {
        SDL_RenderClear(renderer);
        for (SDL_Texture* layer : layers)
            SDL_RenderCopy(renderer, layer, nullptr, nullptr);
        for (Mover& mover : movers) {
            mover.step();
            // SDL wants the top left corner with y pointing down, while a mover holds the centre
            // with y pointing up. A centre at (100, 800) gives the corner (84, 38).
            const Vec2 corner = Vec2(mover.position.x, HEIGHT - mover.position.y) - SPRITE_SIDE / 2.0f;
            const SDL_FRect area{corner.x, corner.y, SPRITE_SIDE, SPRITE_SIDE};
            SDL_RenderCopyExF(renderer, texture, nullptr, &area, mover.degrees, nullptr, SDL_FLIP_NONE);
        }
        // SDL collects its draw commands, and no frame is presented here. Without the flush they
        // might not have reached GL when glFinish waits for it.
        SDL_RenderFlush(renderer);
        glFinish();
    });
}

void sdlRenderer(benchmark::State& state) {
    // Both hints must be set before the renderer is created. Batching is asked for by name because
    // SDL leaves it off by default once a driver has been chosen.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    // The offscreen driver needs no display. A failure at any step leaves a null pointer that
    // leads to the else branch, which reads SDL's error before SDL_VideoQuit. That call also
    // closes the window.
    SDL_Window* window = SDL_VideoInit("offscreen") == 0 ? SDL_CreateWindow("", 0, 0, WIDTH, HEIGHT, 0) : nullptr;
    if (SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr) {
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(renderer, &info);
        state.SetLabel(info.name);
        measureSdl(state, renderer);
        SDL_DestroyRenderer(renderer);
    } else {
        state.SkipWithError(SDL_GetError());
    }
    SDL_VideoQuit();
}

void withSpriteCounts(benchmark::internal::Benchmark* family) {
    family->Arg(500)->Arg(2000)->Arg(10'000)->UseRealTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK(nodeTree)->Name("Sprites/tessel")->Apply(withSpriteCounts);
BENCHMARK(bareGl)->Name("Sprites/bare_gl")->Apply(withSpriteCounts);
BENCHMARK(sdlRenderer)->Name("Sprites/sdl_renderer")->Apply(withSpriteCounts);

} // namespace
