#include "ui/levelmap/SelectLevel.h"

#include <algorithm>

#include "model/data/DataHolder.h"
#include "model/data/NextLevelRequest.h"
#include "model/level/HighScore.h"
#include "ui/levelmap/PrePlay.h"
#include "platform/core/GameObject.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/menu/MainMenu.h"
#include "ui/popups/NotificationPopup.h"
#include "ui/menu/SoundManager.h"

const std::array<std::string, 2> SelectLevel::titles = {"CHAPTER 1", "CHAPTER 2"};

namespace {
constexpr int difficultyCount = 3;
} // namespace

void SelectLevel::onEnable() {
    DataHolder::watchedVideoAddStat = false;
    // A first visit has chosen nothing yet: what would start is the first level, not "1-0".
    if (DataHolder::selectedMap < 1) DataHolder::selectedMap = 1;
    if (DataHolder::selectedlevel < 1) DataHolder::selectedlevel = 1;
    if (NextLevelRequest::requested()) {
        // The menu places the map itself; the buttons still show the current results.
        refresh();
        return;
    }
    curLevelStack = PlayerPrefs::getInt(stackKey);
    setDifficul(PlayerPrefs::getInt(difficultKey));
    setActiveMap();
}

void SelectLevel::refresh() {
    for (Chapter& chapter : chapters)
        chapter.setUI();
    setDifficulIcon();
}

void SelectLevel::setDifficul(int v) {
    if (v <= 0) {
        DataHolder::difficult = 0;
        refresh();
    } else {
        // A stored value from elsewhere must not reach an unknown difficulty.
        v = std::min(v, difficultyCount - 1);
        const std::string last = std::to_string(currentChapter()) + "-20";
        if (HighScore::current().getRecord(last, v - 1)) {
            DataHolder::difficult = v;
            refresh();
        } else {
            if (SoundManager* sound = SoundManager::current()) sound->playAudio("ButtonClick");
            if (NotificationPopup::current() != nullptr)
                NotificationPopup::current()->onShow(v == 1 ? "You must complete \"Easy mode\" !"
                                                           : "You must complete \"Normal\" mode !");
        }
    }
    PlayerPrefs::setInt(difficultKey, DataHolder::difficult);
}

void SelectLevel::setDifficulIcon() {
    for (size_t i = 0; i < difficultIcons.size(); ++i)
        if (difficultIcons[i] != nullptr)
            difficultIcons[i]->setSprite(difficultSprites[static_cast<int>(i) == DataHolder::difficult ? 0 : 1]);
    const size_t d = static_cast<size_t>(DataHolder::difficult);
    if (titleTxt != nullptr && d < difficultColors.size()) titleTxt->setColor(difficultColors[d]);
}

void SelectLevel::setActiveMap() {
    // A stored page from another build of the map must not point past the pages there are.
    if (curLevelStack < 0 || curLevelStack >= stackCount()) curLevelStack = 0;
    for (GameObject* stack : levelsStack)
        if (stack != nullptr) stack->setActive(false);
    PlayerPrefs::setInt(stackKey, curLevelStack);
    if (!levelsStack.empty() && levelsStack[static_cast<size_t>(curLevelStack)] != nullptr)
        levelsStack[static_cast<size_t>(curLevelStack)]->setActive(true);
    const size_t chapter = static_cast<size_t>(curLevelStack / 2);
    if (titleTxt != nullptr && chapter < titles.size()) titleTxt->setText(titles[chapter]);
    if (bgChapterImg != nullptr && chapter < chapterSprites.size()) bgChapterImg->setSprite(chapterSprites[chapter]);
    setBtn();
    if (DataHolder::difficult > 0) {
        const std::string first = std::to_string(currentChapter()) + "-1";
        if (!HighScore::current().getRecord(first, DataHolder::difficult - 1)) setDifficul(0);
    }
}

void SelectLevel::setBtn() {
    if (nextBtn != nullptr) nextBtn->gameObject().setActive(curLevelStack < stackCount() - 1);
    if (backBtn != nullptr) backBtn->gameObject().setActive(curLevelStack > 0);
}

void SelectLevel::nextMap() {
    if (stackCount() == 0) return;
    curLevelStack = (curLevelStack + 1) % stackCount();
    setActiveMap();
}

void SelectLevel::prevMap() {
    if (stackCount() == 0) return;
    curLevelStack = (curLevelStack + stackCount() - 1) % stackCount();
    setActiveMap();
}

void SelectLevel::selectLevel(int level) {
    DataHolder::selectedMap = currentChapter();
    DataHolder::selectedlevel = level + 1;
    if (prePlay == nullptr) return;
    // Chosen again while open: it shows the new choice.
    if (prePlay->gameObject().activeSelf())
        prePlay->init();
    else
        prePlay->gameObject().setActive(true);
}

void SelectLevel::showForNextGame() {
    if (MainMenu* menu = MainMenu::current())
        menu->open(&gameObject());
    else
        gameObject().setActive(true);
    curLevelStack = (DataHolder::selectedlevel + 20 * DataHolder::selectedMap - 21) / levelsPerStack;
    if (curLevelStack < 0 || curLevelStack >= stackCount()) {
        // Past the last level of the game there is no next one: the map opens on its last page.
        curLevelStack = stackCount() - 1;
        setActiveMap();
        setDifficul(DataHolder::difficult);
        return;
    }
    setActiveMap();
    selectLevel(DataHolder::selectedlevel - 1);
    setDifficul(DataHolder::difficult);
}
