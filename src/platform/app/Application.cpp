/*
 * Forwards each call to the current engine; with no engine, actions do nothing and queries give an
 * empty string or false.
 */
#include "platform/app/Application.h"

#include "platform/app/Debug.h"
#include "platform/engine/Engine.h"

void Application::Quit() {
    if (Engine::HasCurrent()) Engine::Current().RequestQuit();
}

void Application::OpenURL(const std::string& address) {
    if (!Engine::HasCurrent()) return;
    auto& engine = Engine::Current();
    // An engine with no urlOpener set ignores the request silently.
    if (engine.urlOpener) engine.urlOpener(address);
}

std::string Application::identifier() {
    return Engine::HasCurrent() ? Engine::Current().applicationIdentifier : "";
}

bool Application::isDevelopmentBuild() {
    return Engine::HasCurrent() && Engine::Current().developmentBuild;
}
