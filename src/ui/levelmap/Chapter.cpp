/*
 * Redraws a chapter's level buttons from the saved records of the current difficulty. Each level
 * is first reset to locked, then opened if the level before it earned a star, and finally drawn as
 * played if it has a record of its own. The order matters, since each step overrides the marks of
 * the one before.
 */
#include "ui/levelmap/Chapter.h"

#include <optional>
#include <utility>

#include "model/holder/DataHolder.h"
#include "model/level/HighScore.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace {
void show(GameObject* obj, bool on) {
    if (obj != nullptr) obj->setActive(on);
}
} // namespace

Chapter::Chapter(std::string chapterName, std::string lightLineSprite, std::string darkLineSprite)
    : chapterName_(std::move(chapterName)), lightLineSprite_(std::move(lightLineSprite)),
      darkLineSprite_(std::move(darkLineSprite)) {
}

void Chapter::setUI() const {
    HighScore& scores = HighScore::current();
    const int difficult = DataHolder::difficulty();
    for (size_t i = 0; i < levels_.size(); ++i) {
        const Level& level = levels_[i];
        const int n = static_cast<int>(i) + 1;
        for (GameObject* star : level.stars)
            show(star, false);
        if (level.prevLine != nullptr) level.prevLine->setSprite(darkLineSprite_);
        show(level.textLevel, false);
        show(level.selected, false);
        show(level.locked, true);

        // Level 1 of chapter 2 follows the last level of chapter 1.
        std::string previousName;
        // Level 5 of chapter 1 looks for "1-4". The first level of a chapter other than "2" has no
        // previous name.
        if (n > 1)
            previousName = chapterName_ + "-" + std::to_string(n - 1);
        else if (chapterName_ == "2")
            previousName = "1-20";
        const std::optional<HighScoreLevel> previous =
            previousName.empty() ? std::nullopt : scores.getRecord(previousName, difficult);
        const bool firstOfGame = n == 1 && chapterName_ == "1" && !previous;
        // A record with no stars does not open the next level.
        if ((previous && previous->numStar >= 1) || firstOfGame) {
            show(level.textLevel, true);
            show(level.selected, true);
            show(level.locked, false);
            if (level.prevLine != nullptr) level.prevLine->setSprite(lightLineSprite_);
        }
        // Read back from the lock mark, so a level without one counts as usable.
        bool usable = level.locked == nullptr || !level.locked->activeSelf();

        const std::string name = chapterName_ + "-" + std::to_string(n);
        // A level's own record makes it playable whatever the previous one holds, but leaves the
        // line to it as it was. With 2 stars earned, stars 0 and 1 are shown and the rest stay
        // hidden.
        if (const std::optional<HighScoreLevel> own = scores.getRecord(name, difficult)) {
            show(level.locked, false);
            show(level.textLevel, true);
            usable = true;
            show(level.selected, false);
            for (int s = 0; s < static_cast<int>(level.stars.size()); ++s)
                show(level.stars[static_cast<size_t>(s)], s < own->numStar);
        }
        if (level.btn != nullptr) level.btn->setInteractable(usable);
    }
}
