/*
 * Runs the level map: which page is open, which difficulty is in force, and which level the
 * pre-play panel shows. Page changes go through setActiveMap() and difficulty changes through
 * setDifficul(), and both write their outcome to the stored settings. The chapter is derived from
 * the page, so the page has to be set before a lock is checked or a level is selected. The
 * selection itself lives in DataHolder, where the pre-play panel reads it.
 */
#include "ui/levelmap/SelectLevel.h"

#include <algorithm>

#include "model/data/NextLevelRequest.h"
#include "model/holder/DataHolder.h"
#include "model/level/HighScore.h"
#include "platform/core/GameObject.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/levelmap/PrePlay.h"
#include "ui/menu/MainMenu.h"
#include "ui/menu/SoundManager.h"
#include "ui/popups/NotificationPopup.h"

const std::array<std::string, 2> SelectLevel::titles = {"CHAPTER 1", "CHAPTER 2"};

namespace {
// Difficulties run from 0 to 2: easy, normal, hard.
constexpr int difficultyCount = 3;
} // namespace

void SelectLevel::onEnable() {
    DataHolder::setWatchedVideoAddStat(false);
    // A first visit has chosen nothing yet: what would start is the first level, not "1-0".
    if (DataHolder::selectedMap() < 1) DataHolder::setSelectedMap(1);
    if (DataHolder::selectedLevel() < 1) DataHolder::setSelectedLevel(1);
    if (NextLevelRequest::requested()) {
        // The menu places the map itself; the buttons still show the current results.
        refresh();
        return;
    }
    // The page comes back before the difficulty, because setDifficul() tests the lock of the
    // chapter this page belongs to.
    curLevelStack_ = PlayerPrefs::getInt(stackKey);
    setDifficul(PlayerPrefs::getInt(difficultKey));
    setActiveMap();
}

void SelectLevel::refresh() {
    for (const Chapter& chapter : parts_.chapters)
        chapter.setUI();
    setDifficulIcon();
}

// Easy is accepted without a check. A locked difficulty leaves the current one in force and tells
// the player which mode to finish.
void SelectLevel::setDifficul(int v) {
    if (v <= 0) {
        DataHolder::setDifficulty(0);
        refresh();
    } else {
        // A stored value from elsewhere must not reach an unknown difficulty.
        v = std::min(v, difficultyCount - 1);
        // With three difficulties a stored 7 has become 2 by now, and is then checked like any
        // other request for hard.
        if (difficultyUnlocked(currentChapter(), v)) {
            DataHolder::setDifficulty(v);
            refresh();
        } else {
            if (SoundManager* sound = SoundManager::current()) sound->playAudio("ButtonClick");
            if (NotificationPopup::current() != nullptr)
                NotificationPopup::current()->onShow(v == 1 ? "You must complete \"Easy mode\" !"
                                                            : "You must complete \"Normal\" mode !");
        }
    }
    // Stores the difficulty in force, not the one asked for, so a refused choice does not return
    // on the next visit.
    PlayerPrefs::setInt(difficultKey, DataHolder::difficulty());
}

bool SelectLevel::difficultyUnlocked(int chapter, int difficulty) {
    if (difficulty <= 0) return true;
    // Normal in chapter 2 needs a record for "2-20" at difficulty 0; hard needs the same level at
    // difficulty 1.
    const std::string last = std::to_string(chapter) + "-20";
    return HighScore::current().getRecord(last, difficulty - 1).has_value();
}

void SelectLevel::setDifficulIcon() {
    const Parts& p = parts_;
    for (size_t i = 0; i < p.difficultIcons.size(); ++i) {
        if (p.difficultIcons[i] == nullptr) continue;
        const bool selected = static_cast<int>(i) == DataHolder::difficulty();
        // Sprite 0 is the chosen look and 1 the other, so exactly one icon can stand out.
        p.difficultIcons[i]->setSprite(p.difficultSprites[selected ? 0 : 1]);
        // The chosen mode's label takes the mode's colour, so the selection reads at a glance.
        if (Text* label = p.difficultIcons[i]->gameObject().getComponentInChildren<Text>(true))
            label->setColor(selected && i < p.difficultColors.size() ? p.difficultColors[i] : Color::white());
    }
    const size_t d = static_cast<size_t>(DataHolder::difficulty());
    if (p.titleTxt != nullptr && d < p.difficultColors.size()) p.titleTxt->setColor(p.difficultColors[d]);
}

void SelectLevel::setActiveMap() {
    // A stored page from another build of the map must not point past the pages there are.
    if (curLevelStack_ < 0 || curLevelStack_ >= stackCount()) curLevelStack_ = 0;
    // Hides all pages first, so the one shown below is the only one whatever was open before.
    for (GameObject* stack : parts_.levelsStack)
        if (stack != nullptr) stack->setActive(false);
    PlayerPrefs::setInt(stackKey, curLevelStack_);
    if (!parts_.levelsStack.empty() && parts_.levelsStack[static_cast<size_t>(curLevelStack_)] != nullptr)
        parts_.levelsStack[static_cast<size_t>(curLevelStack_)]->setActive(true);
    // Two pages make a chapter: pages 0 and 1 give index 0, pages 2 and 3 give index 1.
    const size_t chapter = static_cast<size_t>(curLevelStack_ / 2);
    if (parts_.titleTxt != nullptr && chapter < titles.size()) parts_.titleTxt->setText(titles[chapter]);
    if (parts_.bgChapterImg != nullptr && chapter < parts_.chapterSprites.size())
        parts_.bgChapterImg->setSprite(parts_.chapterSprites[chapter]);
    setBtn();
    // Turning to another chapter can carry over a mode not reached there; it drops to easy when
    // the chapter's first level has no record one mode lower.
    if (DataHolder::difficulty() > 0) {
        const std::string first = std::to_string(currentChapter()) + "-1";
        if (!HighScore::current().getRecord(first, DataHolder::difficulty() - 1)) setDifficul(0);
    }
}

void SelectLevel::setBtn() {
    if (parts_.nextBtn != nullptr) parts_.nextBtn->gameObject().setActive(curLevelStack_ < stackCount() - 1);
    if (parts_.backBtn != nullptr) parts_.backBtn->gameObject().setActive(curLevelStack_ > 0);
}

void SelectLevel::nextMap() {
    // Without pages the remainder below would divide by zero.
    if (stackCount() == 0) return;
    curLevelStack_ = (curLevelStack_ + 1) % stackCount();
    setActiveMap();
}

void SelectLevel::prevMap() {
    if (stackCount() == 0) return;
    // Adding the page count keeps the remainder from going negative: from page 0 of 4, (0 + 4 - 1)
    // % 4 opens page 3.
    curLevelStack_ = (curLevelStack_ + stackCount() - 1) % stackCount();
    setActiveMap();
}

void SelectLevel::selectLevel(int level) {
    // The index counts from 0 but the stored level from 1. Both values are set before the panel is
    // touched, since it reads them as it fills.
    DataHolder::setSelectedMap(currentChapter());
    DataHolder::setSelectedLevel(level + 1);
    if (parts_.prePlay == nullptr) return;
    // Chosen again while open: it shows the new choice.
    if (parts_.prePlay->gameObject().activeSelf())
        parts_.prePlay->init();
    else
        parts_.prePlay->gameObject().setActive(true);
}

void SelectLevel::showForNextGame() {
    if (MainMenu* menu = MainMenu::current())
        menu->open(&gameObject());
    else
        gameObject().setActive(true);
    // Turns the 1-based map and level into a page: map 2 level 1 gives (1 + 40 - 21) / 10 = 2, and
    // map 1 level 20 gives 19 / 10 = 1.
    curLevelStack_ = (DataHolder::selectedLevel() + 20 * DataHolder::selectedMap() - 21) / levelsPerStack;
    if (curLevelStack_ < 0 || curLevelStack_ >= stackCount()) {
        // Past the last level of the game there is no next one: the map opens on its last page.
        curLevelStack_ = stackCount() - 1;
        setActiveMap();
        setDifficul(DataHolder::difficulty());
        return;
    }
    setActiveMap();
    selectLevel(DataHolder::selectedLevel() - 1);
    // With the page settled, the difficulty passes the lock check of this page's chapter, and the
    // buttons are redrawn if it holds.
    setDifficul(DataHolder::difficulty());
}
