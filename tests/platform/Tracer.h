#pragma once

#include "tessel/scene/Scene.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

namespace tessel {

/// A node or scene that writes its life into a trace: "+a" enters, "-a" exits, "~a" dies, "ua" updates, "va" is
/// visited.
template <class Base>
class Tracer : public Base {
public:
    static Tracer* create(std::string& trace, const std::string& name) { return autoreleased(new Tracer(trace, name)); }
    ~Tracer() override { note('~'); }

    void onEnter() override {
        note('+');
        Base::onEnter();
    }
    void onExit() override {
        note('-');
        Base::onExit();
    }
    void update(float) override {
        note('u');
        onUpdate();
    }
    void visit(Renderer& renderer, const Mat4& parentTransform) override {
        if (tracesVisits)
            note('v');
        onVisit();
        Base::visit(renderer, parentTransform);
    }

    bool tracesVisits = false;
    std::function<void()> onUpdate = [] {};
    std::function<void()> onVisit = [] {};

private:
    Tracer(std::string& trace, const std::string& name) : trace(trace) { this->setName(name); }
    void note(char what) { trace += (trace.empty() ? "" : " ") + std::string(1, what) + this->getName(); }

    std::string& trace;
};

/// An engine and a trace that outlives it.
class TracingTest : public testing::Test {
protected:
    /// What was traced since the last call, after running that many more frames.
    std::string traceAfter(int frames) {
        engine.runFrames(frames);
        return std::exchange(trace, {});
    }

    std::string trace;
    support::TestEngine engine;
};

} // namespace tessel
