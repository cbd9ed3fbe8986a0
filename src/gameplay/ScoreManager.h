#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

class Text;

// The cash label of the shooting level; InitCash rewrites it from the saved balance.
class ScoreManager : public Behaviour {
public:
    static inline Ref<Text> scoretext;

    void Awake() override;
    // Writes the cash balance into the label; does nothing while there is no label.
    static void InitCash();
};
