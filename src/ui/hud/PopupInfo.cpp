/*
 * Builds a tabbed panel of game numbers and test controls, and refills it from the current holder
 * and level on each opening. build() makes the fixed widgets and stores them in parts_; open()
 * fills the rows, shows the panel and stops time, and resume() starts time again. Enemy and music
 * rows are destroyed and made anew at each fill, while the hero lines keep their labels and only
 * change text. The level is looked up through GameManager::current() at each use and not kept, so
 * each use copes with there being none.
 */
#include "ui/hud/PopupInfo.h"

#include "play/run/LevelSignals.h"

#include <charconv>
#include <set>
#include <utility>

#include "model/holder/DataHolder.h"
#include "model/progression/PlayerData.h"
#include "model/progression/PlayerDefine.h"
#include "model/progression/SkillData.h"
#include "model/settings/AudioSettings.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/UIBuilder.h"
#include "play/enemies/Enemy.h"
#include "play/level/GameManager.h"
#include "ui/devpanel/EnemyInfo.h"
#include "ui/menu/EscapeCloser.h"

Current<PopupInfo> PopupInfo::current_;

namespace {

// The panel is 1120x600 inside the canvas; groups fill the part between the tabs and the bottom bar.
constexpr float panelWidth = 1120.0f;
// Both follow from the insets in group(): 1120 - 20 - 20 = 1080 across and 600 - 70 - 90 = 440
// down. Change them together, or lists and rows no longer match the area they sit in.
constexpr float groupWidth = 1080.0f;
constexpr float groupHeight = 440.0f;

// Shortest text that reads back as the same number, never in exponent form.
std::string decimal(double value) {
    // Fixed notation can need over 300 characters for a huge double; when 64 are too few, to_chars
    // reports an error and std::to_string takes over. An ordinary 7.5 comes out as "7.5", where
    // to_string would give "7.500000".
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
    if (ec != std::errc()) return std::to_string(value);
    return std::string(buf, end);
}

Text& label(UIBuilder::Parent parent, const std::string& name, const RectTransformData& rect,
            const std::string& content, int size = 20) {
    Text& t = UIBuilder::text(parent, name, rect, content, size, Color::white(), Text::Alignment::MiddleLeft);
    t.setRichText(false);
    return t;
}

RectTransform& group(RectTransform& root, const std::string& name) {
    return UIBuilder::panel(root, name, RectTransformData::stretch(20, 70, 20, 90));
}

// A list that scrolls up and down over the whole group; rows go under its content.
RectTransform& list(RectTransform& parent) {
    ScrollRect& view = UIBuilder::scrollView(parent, "List", RectTransformData::stretch(),
                                             {groupWidth, groupHeight}, false, true);
    return *view.content();
}

// Rows are centred across the group and stand rowHeight apart, with 2 units free above and below
// each. Row 2 at width 600 gets x = (1080 - 600) / 2 = 240, y = 56 * 2 + 2 = 114 and height 52.
RectTransformData rowRect(size_t i, float width) {
    return RectTransformData::at((groupWidth - width) * 0.5f,
                                 PopupInfo::rowHeight * static_cast<float>(i) + 2, width,
                                 PopupInfo::rowHeight - 4);
}

// The content never gets shorter than the view: 7 rows need 392 and still get 440, while 8 rows
// need 448 and get it, which leaves 8 to scroll.
void fitContent(RectTransform& content, size_t rows) {
    const float h = PopupInfo::rowHeight * static_cast<float>(rows);
    content.setSizeDelta({groupWidth, h > groupHeight ? h : groupHeight});
}

} // namespace

// The signal is followed from construction on, not from the first opening, so a level description
// read while the panel is hidden is already there when it opens. With a second panel alive, only
// the registered one takes the text.
PopupInfo::PopupInfo() {
    current_.set(this);
    levelListener_ = LevelSignals::get().levelDataRead.connect([this](const std::string& text) {
        if (current_.get() == this && parts_.txtAllEnemies) parts_.txtAllEnemies->setText(text);
    });
}

PopupInfo::~PopupInfo() {
    current_.clear(this);
}

GameObject& PopupInfo::build(GameObject& canvas) {
    RectTransform& root = UIBuilder::panel(canvas, "PopupInfo", RectTransformData::stretch(80, 60, 80, 60));
    UIBuilder::image(root, "frame", RectTransformData::stretch(), "", Color{0, 0, 0, 0.85f});
    auto& info = root.gameObject().addComponent<PopupInfo>();
    Parts& p = info.parts_;

    // Tabs across the top.
    struct Tab {
        Button** button;
        GameObject** group;
        const char* name;
        const char* caption;
    };
    const Tab tabs[] = {{&p.btnHeroTab, &p.groupHero, "btnHeroTab", "Hero"},
                        {&p.btnEnemiesTab, &p.groupEnemies, "btnEnemiesTab", "Enemies"},
                        {&p.btnBgMusic, &p.groupBgMusic, "btnBgMusic", "BG Music"},
                        {&p.btnBossMusic, &p.groupBossMusic, "btnBossMusic", "Boss Music"},
                        {&p.btnAllEnemies, &p.groupAllEnemies, "btnAllEnemies", "All Enemies"},
                        {&p.btnLevel, &p.groupLevel, "btnLevel", "Level"}};
    float x = 20.0f;
    for (const Tab& tab : tabs) {
        Button& b = UIBuilder::button(root, tab.name, RectTransformData::at(x, 10, 170, 50), "ui/button",
                                      tab.caption, 20);
        *tab.button = &b;
        // The groups do not exist yet at this point, so the listener keeps the address of the
        // pointer in parts_ and reads it at the click. Capturing the pointer's value here would
        // capture null, and showGroup(nullptr) hides every group. The address stays good as long
        // as the component itself does.
        GameObject** target = tab.group;
        b.onClick.addListener([&info, target] { info.showGroup(*target); });
        x += 180.0f;
    }

    RectTransform& hero = group(root, "groupHero");
    p.groupHero = &hero.gameObject();
    // Ten lines at a pitch of 44 just fit: the last starts at 2 + 44 * 9 = 398 and ends at 438 of
    // the group's 440. Another entry in HeroLine would run past the bottom.
    for (size_t i = 0; i < p.txtHero.size(); ++i)
        p.txtHero[i] =
            &label(hero, "txtHero" + std::to_string(i),
                   RectTransformData::at(10, 2 + 44.0f * static_cast<float>(i), groupWidth - 20, 40), "");

    RectTransform& enemies = group(root, "groupEnemies");
    p.groupEnemies = &enemies.gameObject();
    p.enemiesContent = &list(enemies);

    RectTransform& bg = group(root, "groupBgMusic");
    p.groupBgMusic = &bg.gameObject();
    p.bgMusicContent = &list(bg);

    RectTransform& boss = group(root, "groupBossMusic");
    p.groupBossMusic = &boss.gameObject();
    p.bossMusicContent = &list(boss);

    RectTransform& all = group(root, "groupAllEnemies");
    p.groupAllEnemies = &all.gameObject();
    p.txtAllEnemies = &UIBuilder::text(all, "txtAllEnemies", RectTransformData::stretch(), "", 16,
                                       Color::white(), Text::Alignment::UpperLeft);
    p.txtAllEnemies->setRichText(false);

    RectTransform& level = group(root, "groupLevel");
    p.groupLevel = &level.gameObject();
    label(level, "lblMap", RectTransformData::at(30, 20, 160, 44), "Map");
    p.txtMap = &UIBuilder::inputField(level, "txtMap", RectTransformData::at(200, 18, 220, 48), "map", 9);
    label(level, "lblLevel", RectTransformData::at(30, 90, 160, 44), "Level");
    p.txtLevel =
        &UIBuilder::inputField(level, "txtLevel", RectTransformData::at(200, 88, 220, 48), "level", 9);
    Button& play =
        UIBuilder::button(level, "btnPlay", RectTransformData::at(200, 160, 220, 56), "ui/button", "Play");
    play.onClick.addListener([&info] { info.btnPlay(); });
    label(level, "lblNumSkill", RectTransformData::at(520, 20, 180, 44), "Num skill");
    p.txtNumSkill =
        &UIBuilder::inputField(level, "txtNumSkill", RectTransformData::at(710, 18, 220, 48), "number", 9);
    Button& setSkill = UIBuilder::button(level, "btnSetNumSkill", RectTransformData::at(710, 88, 220, 56),
                                         "ui/button", "Set");
    setSkill.onClick.addListener([&info] { info.setNumSkill(); });

    // The bottom bar stays whatever the tab.
    label(root, "txtSound", RectTransformData::at(30, 532, 110, 36), "Sound");
    p.sliderSound = &UIBuilder::slider(root, "sliderSound", RectTransformData::at(150, 537, 220, 26), 0, 1,
                                       AudioSettings::sound());
    label(root, "txtMusic", RectTransformData::at(400, 532, 110, 36), "Music");
    p.sliderMusic = &UIBuilder::slider(root, "sliderMusic", RectTransformData::at(520, 537, 220, 26), 0, 1,
                                       AudioSettings::music());
    p.sliderSound->onValueChanged.addListener([&info](float) { info.onSoundChange(); });
    p.sliderMusic->onValueChanged.addListener([&info](float) { info.onMusicChange(); });
    Button& resume = UIBuilder::button(
        root, "btnResume", RectTransformData::at(panelWidth - 220, 527, 200, 56), "ui/button", "Resume");
    resume.onClick.addListener([&info] { info.resume(); });
    EscapeCloser::mark(resume);

    // Needs all six groups in place: showGroup skips null ones, so a group built after this call
    // would not be hidden by it.
    info.showGroup(p.groupHero);
    root.gameObject().setActive(false);
    return root.gameObject();
}

Button& PopupInfo::buildOpenButton(GameObject& hud) {
    Button& open =
        UIBuilder::button(hud, "btnDev", RectTransformData::at(1216, 112, 60, 34), "ui/button", "DEV", 18);
    // The panel is looked up at the click rather than captured, so the button may be built before
    // the panel and does nothing while none is registered.
    open.onClick.addListener([] {
        if (PopupInfo* info = current_.get()) info->open();
    });
    return open;
}

// Filling comes before showing, so the panel appears with the new numbers already in it. resume()
// is the counterpart and has to run for time and the fighters' sound to come back.
void PopupInfo::open() {
    onShow();
    gameObject().setActive(true);
    // Like the pause popup: the numbers hold still while they are read.
    Time::setTimeScale(0.0f);
    if (GameManager* gm = GameManager::current()) gm->setVolumeCharacter(0.0f);
}

void PopupInfo::onShow() {
    fillHero();
    fillEnemies();
    fillMusic();
}

// Leaves the old lines untouched when the holder, the player data or the skill data is missing. A
// missing playerDefine only makes the base attack 0.
void PopupInfo::fillHero() {
    DataHolder* holder = DataHolder::current();
    if (!holder || !holder->playerData() || !holder->skillData()) return;
    PlayerData& player = *holder->playerData();
    SkillData& skills = *holder->skillData();
    const int baseAtk = holder->playerDefine() ? holder->playerDefine()->getATK(player.level()) : 0;
    const int addAtk = skills.getEffectASkill("ADD-ATK");
    const int normal = skills.getDamageAskill("NORMAL-ATK");

    // Starts as empty strings, so a line that is not set below, such as the beam line with no beam
    // learned, also clears what the last show wrote there.
    std::array<std::string, heroLineCount> lines;
    lines[heroLevel] = "Hero lv: " + std::to_string(player.shownLevel());
    lines[damageBase] = "1.Damage Base = " + std::to_string(baseAtk);
    lines[damageItem] = "2.Damage Item = " + std::to_string(player.getDamageBonus());
    lines[damageSkillUpgrade] = "3.Damage Skill Upgrade = (1+2) * " + std::to_string(addAtk) +
                                "% = " + decimal(static_cast<double>(addAtk) * baseAtk / 100.0);
    lines[damageNormal] = "4.Damage Normal Att =" + std::to_string(normal);
    // Only one beam is learned in play; should several be, the last of these wins.
    const std::pair<const char*, const char*> beams[] = {{"FAST-PUNCH", "5.Damage fast punch = "},
                                                         {"FAST-SHOOT", "5.Damage fast shoot = "},
                                                         {"ENERGY-WAVE", "5.Damage energy wave = "}};
    for (const auto& [code, caption] : beams)
        if (skills.isLearedSkill(code))
            lines[damageBeam] = caption + std::to_string(skills.getDamageAskill(code));
    lines[damageSpiritOrb] = "6.Damage spirit orb = " + std::to_string(skills.getDamageAskill("SPIRIT-ORB"));
    lines[exampleNormal] = "example normal att = 1+2+3+4 = " + std::to_string(player.atk() + normal);
    lines[defense] = "Defense = " + std::to_string(player.def());
    lines[hp] = "HP = " + std::to_string(player.hp());
    for (size_t i = 0; i < lines.size(); ++i)
        if (parts_.txtHero[i]) parts_.txtHero[i]->setText(lines[i]);
}

void PopupInfo::fillEnemies() {
    for (EnemyInfo* row : enemyInfos_)
        GameObject::destroy(row->gameObject());
    enemyInfos_.clear();
    GameManager* gm = GameManager::current();
    if (!gm || !parts_.enemiesContent) return;
    std::set<std::pair<std::string, int>> seen;
    for (Enemy* e : gm->enemiesPlaying()) {
        // The null test has to come before the key is read. insert() reports false for a pair
        // already seen, so three enemies of one code at level 2 and one at level 3 give two rows.
        if (!e || !seen.insert({e->code(), e->level()}).second) continue;
        // Counts the rows made, not the enemies passed, so skipped ones leave no gap.
        const size_t i = enemyInfos_.size();
        EnemyInfo& row = EnemyInfo::build(parts_.enemiesContent->gameObject(),
                                          "EnemyInfo" + std::to_string(i), rowRect(i, groupWidth));
        row.setInfo(*e);
        enemyInfos_.push_back(&row);
    }
    fitContent(*parts_.enemiesContent, enemyInfos_.size());
}

// Clips the level lacks are left out. Without a level both lists are empty, and musicRows then
// only removes the old rows.
void PopupInfo::fillMusic() {
    listBgMusic_.clear();
    listBossMusic_.clear();
    if (GameManager* gm = GameManager::current()) {
        for (const Clip& c : {gm->parts()._audioBgTurn1, gm->parts()._audioBgTurn2, gm->parts()._audioBgTurn3,
                              gm->parts()._audioBgHeroDyingOut})
            if (c) listBgMusic_.push_back(c);
        if (gm->parts()._audioBossComing) listBossMusic_.push_back(gm->parts()._audioBossComing);
    }
    musicRows(listBgMusic_, parts_.bgMusicContent, bgMusicRows_);
    musicRows(listBossMusic_, parts_.bossMusicContent, bossMusicRows_);
}

void PopupInfo::musicRows(const std::vector<Clip>& clips, RectTransform* content,
                          std::vector<Button*>& rows) {
    for (Button* row : rows)
        GameObject::destroy(row->gameObject());
    rows.clear();
    if (!content) return;
    for (const Clip& clip : clips) {
        Button& row = UIBuilder::button(content->gameObject(), clip->name(), rowRect(rows.size(), 600),
                                        "ui/button", clip->name(), 20);
        // The clip is captured by value: the shared_ptr copy keeps it alive for the button, while
        // a reference into the list would dangle once fillMusic clears it.
        row.onClick.addListener([this, clip] { playMusic(clip); });
        rows.push_back(&row);
    }
    fitContent(*content, rows.size());
}

void PopupInfo::playMusic(const Clip& clip) {
    GameManager* gm = GameManager::current();
    if (!gm || !gm->parts().bgAudio || !clip) return;
    gm->parts().bgAudio->setClip(clip);
    gm->parts().bgAudio->play();
}

// Each call sets all the groups, so the one asked for is left on whatever was on before; a null or
// foreign pointer turns all six off.
void PopupInfo::showGroup(GameObject* shown) {
    const Parts& p = parts_;
    for (GameObject* g :
         {p.groupHero, p.groupEnemies, p.groupBgMusic, p.groupBossMusic, p.groupAllEnemies, p.groupLevel})
        if (g) g->setActive(g == shown);
}

std::optional<int> PopupInfo::parseInt(const std::string& text) {
    size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return std::nullopt;
    size_t last = text.find_last_not_of(' ');
    const char* begin = text.data() + first;
    const char* end = text.data() + last + 1;
    int value = 0;
    // from_chars stops at the first character it cannot use, so the end test rejects "12a" after
    // 12 has been read. " 7 " gives 7 and "-3" gives -3, while "+5", a tab beside the digits and a
    // value beyond int all give nothing.
    auto [ptr, ec] = std::from_chars(begin, end, value);
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

// Every check comes before the first write, so a refused press leaves the selected map and level
// as they were. The selection is set before the load is asked for, so that it is in place when the
// scene starts.
void PopupInfo::btnPlay() {
    const std::optional<int> map = parts_.txtMap ? parseInt(parts_.txtMap->text()) : std::nullopt;
    const std::optional<int> level = parts_.txtLevel ? parseInt(parts_.txtLevel->text()) : std::nullopt;
    if (!map || !level) {
        Log::warning("PopupInfo: map and level must be whole numbers");
        return;
    }
    GameManager* gm = GameManager::current();
    if (!gm) {
        Log::warning("PopupInfo: no level to leave");
        return;
    }
    DataHolder::setSelectedMap(*map);
    DataHolder::setSelectedLevel(*level);
    gm->loadScene("GamePlay");
}

void PopupInfo::setNumSkill() {
    const std::optional<int> n = parts_.txtNumSkill ? parseInt(parts_.txtNumSkill->text()) : std::nullopt;
    if (!n) {
        Log::warning("PopupInfo: the skill number must be a whole number");
        return;
    }
    PlayerPrefs::setInt("numSkillSet", *n);
}

void PopupInfo::onSoundChange() {
    if (!parts_.sliderSound) return;
    AudioSettings::setSound(parts_.sliderSound->value());
}

// The setting is written first and read back for the music source, so the source gets the value
// AudioSettings reports rather than the raw slider position. Without a level the setting is still
// written.
void PopupInfo::onMusicChange() {
    if (!parts_.sliderMusic) return;
    AudioSettings::setMusic(parts_.sliderMusic->value());
    if (GameManager* gm = GameManager::current(); gm && gm->parts().bgAudio)
        gm->parts().bgAudio->setVolume(AudioSettings::music());
}

// Time restarts even when there is no level, since the scale is global and would otherwise stay at
// the 0 that open() set.
void PopupInfo::resume() {
    gameObject().setActive(false);
    Time::setTimeScale(1.0f);
    if (GameManager* gm = GameManager::current()) {
        if (gm->parts().bgAudio) gm->parts().bgAudio->setVolume(1.0f);
        gm->setVolumeCharacter(AudioSettings::sound());
    }
}
