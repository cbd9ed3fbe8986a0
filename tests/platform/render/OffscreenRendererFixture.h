#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "platform/render/GlRenderer.h"
#include "platform/render/SdlGlWindow.h"
#include "platform/ui/UiFixture.h"

// A real GL context without a display (the offscreen video driver) and the game's renderer on a
// 540x960 drawable, set on the fixture's world; the tests skip where this machine cannot make one.
class OffscreenRendererFixture : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        std::string error;
        _window = SdlGlWindow::Open({}, error);
        if (!_window) GTEST_SKIP() << "no OpenGL 3.3 context here: " << error;
        _renderer = std::make_unique<GlRenderer>();
        ASSERT_TRUE(_renderer->ok()) << _renderer->error();
        _renderer->SetDrawableSize({540, 960});
        world.engine().SetRenderer(_renderer.get());
    }
    void TearDown() override { world.engine().SetRenderer(nullptr); }

    ui_fixture::UiWorld world;
    std::unique_ptr<SdlGlWindow> _window;
    std::unique_ptr<GlRenderer> _renderer;
};
