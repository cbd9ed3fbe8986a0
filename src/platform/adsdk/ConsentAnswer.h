#pragma once

// The player's answer to the consent dialogue, as the ad network and the analytics SDK are
// told it. A network may serve personalised ads, and analytics may link events to the player,
// only after a yes; what each SDK does with an unanswered dialogue is its own rule.
enum class ConsentAnswer { Unanswered, Yes, No };

[[nodiscard]] constexpr const char* ConsentAnswerName(ConsentAnswer answer) {
    switch (answer) {
        case ConsentAnswer::Yes:
            return "yes";
        case ConsentAnswer::No:
            return "no";
        case ConsentAnswer::Unanswered:
            return "unanswered";
    }
    return "unanswered";
}
