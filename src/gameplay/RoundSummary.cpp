/*
 * Fills the labels of a round's summary each time its object is enabled, taking the level and
 * target from the HUD, the goals from the goal area and the tip from the tally's counts.
 */
#include "gameplay/RoundSummary.h"

#include "gameplay/ChanceCounter.h"
#include "gameplay/GameUI.h"
#include "gameplay/GoalArea.h"
#include "gameplay/ThrowTally.h"
#include "platform/ui/Text.h"

std::string RoundSummary::TipFor(int early, int perfect, int late) {
    // Level with perfect still counts as the main fault: 2 early, 2 perfect, 1 late gives this
    // tip. Early level with late, such as 2, 1, 2, or no throws at all, falls through to the
    // general one.
    if (early > late && early >= perfect) return "Too early: wait until the needle reaches the green.";
    if (late > early && late >= perfect) return "Too late: let go as the needle enters the green.";
    return "Release while the needle is in the green to score.";
}

void RoundSummary::OnEnable() {
    const GameUI* ui = GameUI::instance.Get();
    if (!ui) return;
    // level() counts from 0, so 2 is shown as "Level 3".
    if (levelLabel) levelLabel->text = "Level " + std::to_string(ui->level() + 1);
    if (scoreLabel) {
        const int score = GoalArea::instance ? GoalArea::instance->score() : 0;
        const ChanceCounter* counter = ui->PlayedCounter();
        scoreLabel->text = std::to_string(score) + " / " + std::to_string(counter ? counter->toPot : 0);
    }
    if (tipLabel && tally) tipLabel->text = TipFor(tally->earlyCount, tally->perfectCount, tally->lateCount);
}
