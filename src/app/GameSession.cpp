#include "app/GameSession.h"

#include <iostream>
#include <random>

#include "platform/adsdk/LocalAdNetwork.h"
#include "platform/analyticssdk/LocalAnalytics.h"
#include "platform/app/SystemBrowser.h"
#include "platform/audio/SdlAudioBackend.h"
#include "platform/audio/SilentAudioBackend.h"
#include "platform/engine/RandomSource.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/render/Camera.h"
#include "platform/time/DateTime.h"
#include "platform/time/FakeClock.h"
#include "platform/ui/UiFocusNavigator.h"
#include "platform/ui/UiPointerRouter.h"
#include "scenes/LongLivedObjects.h"
#include "scenes/SceneCatalog.h"
#include "scenes/sound/SoundBank.h"

namespace {
// Headless runs never touch the sound device. A windowed run without one (a server, a container,
// a broken driver) plays on silently; the sources keep their state either way.
std::unique_ptr<AudioBackend> OpenAudio(bool headless) {
    if (headless) return std::make_unique<SilentAudioBackend>();
    std::string why;
    if (auto device = SdlAudioBackend::TryCreate(&why)) {
        // The game will be heard: its sounds are made now, beside the start-up, not when first played.
        SoundBank::PrepareInBackground();
        return device;
    }
    Debug::LogWarning("No audio device: the game runs silently (" + why + ")");
    return std::make_unique<SilentAudioBackend>();
}
}  // namespace

void GameSession::AddScreen(Engine& e, FrameRenderer& renderer) {
    e.SetRenderer(&renderer);
    auto& focus = e.AddService(std::make_unique<UiFocusNavigator>(e));
    if (const AdNetwork* ads = e.Service<AdNetwork>())
        focus.SetBlocker([ads] { return ads->fullScreen().has_value(); });
}

GameSession::GameSession(LaunchOptions options) : _options(std::move(options)) {}

GameSession::~GameSession() {
    if (_engine) Finish();
}

bool GameSession::Start(std::string& error) {
    std::optional<InputScript> script;
    if (!_options.scriptFile.empty()) {
        script = InputScript::Load(_options.scriptFile, error);
        if (!script) return false;
    }

    const std::filesystem::path contentFile = _options.contentFile.empty()
                                                  ? GameContent::DefaultFile()
                                                  : std::filesystem::path(_options.contentFile);
    _content = GameContent::Load(contentFile, error);
    if (!_content) return false;

    // The test network: the content's settings, then --ads. Headless, nobody is there to close
    // a full-screen ad, so it closes itself unless --ads says otherwise.
    LocalAdNetworkConfig adNetwork = _content->ads().network;
    adNetwork.autoClose = adNetwork.autoClose || _options.headless;
    if (std::string why; !adNetwork.ApplyOptions(_options.ads, why)) {
        error = "--ads: " + why;
        return false;
    }

    _engine = std::make_unique<Engine>();
    Engine& e = *_engine;
    if (_options.log) e.AddLogSink(Debug::StdoutSink());
    if (logSink) e.AddLogSink(logSink);
    e.time().fixedDeltaTime = 1.f / 60.f;
#ifdef HOOPSHOT_DEVELOPMENT_BUILD
    e.developmentBuild = true;
#endif
    // The store reports a damaged file on stderr itself; the log gets the same line.
    e.SetPrefs(
        PreferenceStore::Open(_options.dataDir, [](const std::string& message) { Debug::Log(message); }));
    if (!_options.now.empty())
        e.SetClock(std::make_unique<FakeClock>(*DateTime::ParseIso8601(_options.now)), true);
    e.AddService(OpenAudio(_options.headless));
    e.AddService(std::make_unique<PhysicsWorld>());
    // One seed for every random source of the run: --seed makes the whole run repeatable.
    const uint64_t seed = _options.seed.value_or(std::random_device{}());
    e.AddService(std::make_unique<LocalAdNetwork>(e, adNetwork, seed));
    RandomSource::Of(e).Seed(seed);
    e.AddService(std::make_unique<LocalAnalytics>(e));
    // Headless runs (tests, tools) only log the addresses they would open.
    if (!_options.headless) e.urlOpener = [](const std::string& address) { SystemBrowser::Open(address); };
    auto& router = e.AddService(std::make_unique<UiPointerRouter>(e));
    // A press the UI does not catch goes to the collider (or 2D hit area) under it, seen from
    // the active camera.
    router.SetPointerTargetFinder([&e](glm::vec2 screenPoint) -> SceneObject* {
        Camera* camera = Camera::main();
        PhysicsWorld* physics = PhysicsWorld::Of(e);
        if (!camera || !physics) return nullptr;
        const Camera::Ray ray = camera->ScreenPointToRay(screenPoint);
        const auto hit = physics->PointerRaycast(ray.origin, ray.direction, camera->farClipPlane);
        return hit ? hit->object.Get() : nullptr;
    });
    locator = [&router](const std::string& name) { return router.ScreenCentreOf(name); };
    if (script) _script = std::make_unique<ScriptPlayer>(std::move(*script), locator, windowControl);
    if (_options.autoplaySkill) {
        _menuAutoplayer = std::make_unique<MenuAutoplayer>(seed, locator);
        _autoplayer = std::make_unique<Autoplayer>(*_options.autoplaySkill, seed);
    }

    if (setupEngine) setupEngine(e);
    // A drawn run paints the next scene's pictures ahead; headless, nothing ever uploads them.
    SceneCatalog::Register(e.scenes(), *_content, !_options.headless);
    if (_options.scene != SceneCatalog::kMainMenu)
        LongLivedObjects::Place(e.scenes().persistentScene(), *_content);
    e.scenes().LoadSceneNow(_options.scene);
    return true;
}

void GameSession::BeforeFrame() {
    if (_script) _script->Feed(*_engine, _engine->time().realtimeSinceStartup);
    if (_menuAutoplayer) _menuAutoplayer->Feed(*_engine);
    if (_autoplayer) _autoplayer->BeforeFrame(*_engine);
}

void GameSession::Frame(double unscaledDeltaTime) {
    BeforeFrame();
    _engine->Frame(unscaledDeltaTime);
}

bool GameSession::ShouldStop() const {
    const TimeState& t = _engine->time();
    if (_engine->quitRequested()) return true;
    if (_options.frames && t.frameCount >= *_options.frames) return true;
    if (_options.seconds && t.realtimeSinceStartup + 1e-9 >= *_options.seconds) return true;
    return false;
}

void GameSession::Finish() {
    if (!_engine) return;
    _engine->Shutdown();
    _engine.reset();
}
