#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

class Animator;

// Makes the character hop on every press: "jump" is true for exactly the frame in which the
// primary button went down.
class PlayerAnimationController : public Behaviour {
public:
    Ref<Animator> animator;

    void Awake() override;
    void Update() override;
};
