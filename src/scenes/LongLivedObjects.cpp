#include "scenes/LongLivedObjects.h"

#include "core/GameConfiguration.h"
#include "platform/engine/Scene.h"

void LongLivedObjects::Place(Scene& scene) { scene.CreateObject("GameConfiguration").AddComponent<GameConfiguration>(); }
