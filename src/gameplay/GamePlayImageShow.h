#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

class Image;
class Text;
struct Sprite;

// The player's badge in the level: the avatar picture chosen on the profile ("avatar") and the
// player's name ("avatarName").
class GamePlayImageShow : public Behaviour {
public:
    std::vector<std::shared_ptr<Sprite>> avatarImage;
    Ref<Image> avatar;
    Ref<Text> avatarName;

    // The references the scene builder must set.
    void DeclareRequired(RequiredRefs& need) const override {
        need("avatar", avatar);
        need("avatarName", avatarName);
    }

    void Start() override;
};
