/*
 * Writes one randomly drawn tip into the content text when the component starts. Without a wired
 * text it does nothing.
 */
#include "ui/menucontroller/TipController.h"

#include <algorithm>

#include "platform/core/Random.h"
#include "platform/ui/Text.h"

// The list must hold as many entries as the declared size: more would not compile, and fewer would
// leave empty strings at the end that could be drawn as blank tips. Neighbouring literals without
// a comma join into one entry, as in the item rank tip, so a forgotten comma merges two tips.
const std::array<std::string, 17> TipController::tipTemplates = {
    "Collect all the required materials to craft a powerful item.",
    "Upgrade your equipment to increase your power!",
    "The black market sells everything at very good prices.",
    "The black market refreshes every 60 minutes.",
    "You can get a daily gift in the events menu every day.",
    "Choose your own skill path to build your character.",
    "<color=red>Legendary</color> > <color=yellow>Immortal</color> > <color=magenta>Mythical</color> > "
    "<color=blue>Rare</color> > <color=green>Uncommon</color> > <color=white>Common</color> item.",
    "Once you have passed a level, you can use a skip ticket to pass it again quickly.",
    "You can buy energy with ruby in the shop.",
    "Complete all daily missions to get free ruby.",
    "Get more gifts from video rewards.",
    "Materials and scrolls drop while you clear a level.",
    "Open a treasure for a chance to win valuable items.",
    "If your material inventory is full when you play a level, the items you pick up from monsters "
    "do not go into your inventory.",
    "Hold or repeatedly hit the attack button to start an extra combo.",
    "You should kill the ranged monsters first.",
    "Hit the attack button after a jump to destroy flying monsters.",
};

void TipController::start() {
    if (parts_.contentTxt == nullptr) return;
    // Signed, so that std::clamp gets three arguments of one type. With 17 tips the index ends up
    // in 0 to 16: a draw of 17 becomes 16, and -1 becomes 0.
    const int count = static_cast<int>(tipTemplates.size());
    // A forced draw may lie outside the list.
    const int index = std::clamp(Random::range(0, count), 0, count - 1);
    parts_.contentTxt->setText("Tip: " + tipTemplates[static_cast<size_t>(index)]);
}
