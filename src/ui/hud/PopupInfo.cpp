#include "ui/hud/PopupInfo.h"

#include "play/run/LevelSignals.h"

#include <charconv>
#include <set>
#include <utility>

#include "model/data/DataHolder.h"
#include "model/data/GameConfig.h"
#include "play/enemies/Enemy.h"
#include "ui/devpanel/EnemyInfo.h"
#include "play/level/GameManager.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/UIBuilder.h"
#include "model/progression/PlayerData.h"
#include "model/progression/PlayerDefine.h"
#include "model/progression/SkillData.h"

PopupInfo* PopupInfo::current_ = nullptr;

namespace {

// The panel is 1120x600 inside the canvas; groups fill the part between the tabs and the bottom bar.
constexpr float panelWidth = 1120.0f;
constexpr float groupWidth = 1080.0f;
constexpr float groupHeight = 440.0f;

// Shortest text that reads back as the same number, never in exponent form.
std::string decimal(double value) {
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
    ScrollRect& view = UIBuilder::scrollView(parent, "List", RectTransformData::stretch(), {groupWidth, groupHeight},
                                             false, true);
    return *view.content();
}

RectTransformData rowRect(size_t i, float width) {
    return RectTransformData::at((groupWidth - width) * 0.5f, PopupInfo::rowHeight * static_cast<float>(i) + 2,
                                 width, PopupInfo::rowHeight - 4);
}

void fitContent(RectTransform& content, size_t rows) {
    const float h = PopupInfo::rowHeight * static_cast<float>(rows);
    content.setSizeDelta({groupWidth, h > groupHeight ? h : groupHeight});
}

} // namespace

PopupInfo::PopupInfo() {
    current_ = this;
    levelListener_ = LevelSignals::get().levelDataRead.connect([this](const std::string& text) {
        if (current_ == this && txtAllEnemies) txtAllEnemies->setText(text);
    });
}

PopupInfo::~PopupInfo() {
    if (current_ == this) current_ = nullptr;
}

GameObject& PopupInfo::build(GameObject& canvas) {
    RectTransform& root = UIBuilder::panel(canvas, "PopupInfo", RectTransformData::stretch(80, 60, 80, 60));
    UIBuilder::image(root, "frame", RectTransformData::stretch(), "", Color{0, 0, 0, 0.85f});
    auto& info = root.gameObject().addComponent<PopupInfo>();

    // Tabs across the top.
    struct Tab {
        Button** button;
        GameObject** group;
        const char* name;
        const char* caption;
    };
    const Tab tabs[] = {{&info.btnHeroTab, &info.groupHero, "btnHeroTab", "Hero"},
                        {&info.btnEnemiesTab, &info.groupEnemies, "btnEnemiesTab", "Enemies"},
                        {&info.btnBgMusic, &info.groupBgMusic, "btnBgMusic", "BG Music"},
                        {&info.btnBossMusic, &info.groupBossMusic, "btnBossMusic", "Boss Music"},
                        {&info.btnAllEnemies, &info.groupAllEnemies, "btnAllEnemies", "All Enemies"},
                        {&info.btnLevel, &info.groupLevel, "btnLevel", "Level"}};
    float x = 20.0f;
    for (const Tab& tab : tabs) {
        Button& b = UIBuilder::button(root, tab.name, RectTransformData::at(x, 10, 170, 50), "ui/button",
                                      tab.caption, 20);
        *tab.button = &b;
        GameObject** target = tab.group;
        b.onClick.addListener([&info, target] { info.showGroup(*target); });
        x += 180.0f;
    }

    RectTransform& hero = group(root, "groupHero");
    info.groupHero = &hero.gameObject();
    for (size_t i = 0; i < info.txtHero.size(); ++i)
        info.txtHero[i] = &label(hero, "txtHero" + std::to_string(i),
                                 RectTransformData::at(10, 2 + 44.0f * static_cast<float>(i), groupWidth - 20, 40),
                                 "");

    RectTransform& enemies = group(root, "groupEnemies");
    info.groupEnemies = &enemies.gameObject();
    info.enemiesContent = &list(enemies);

    RectTransform& bg = group(root, "groupBgMusic");
    info.groupBgMusic = &bg.gameObject();
    info.bgMusicContent = &list(bg);

    RectTransform& boss = group(root, "groupBossMusic");
    info.groupBossMusic = &boss.gameObject();
    info.bossMusicContent = &list(boss);

    RectTransform& all = group(root, "groupAllEnemies");
    info.groupAllEnemies = &all.gameObject();
    info.txtAllEnemies = &UIBuilder::text(all, "txtAllEnemies", RectTransformData::stretch(), "", 16,
                                          Color::white(), Text::Alignment::UpperLeft);
    info.txtAllEnemies->setRichText(false);

    RectTransform& level = group(root, "groupLevel");
    info.groupLevel = &level.gameObject();
    label(level, "lblMap", RectTransformData::at(30, 20, 160, 44), "Map");
    info.txtMap = &UIBuilder::inputField(level, "txtMap", RectTransformData::at(200, 18, 220, 48), "map", 9);
    label(level, "lblLevel", RectTransformData::at(30, 90, 160, 44), "Level");
    info.txtLevel =
        &UIBuilder::inputField(level, "txtLevel", RectTransformData::at(200, 88, 220, 48), "level", 9);
    Button& play =
        UIBuilder::button(level, "btnPlay", RectTransformData::at(200, 160, 220, 56), "ui/button", "Play");
    play.onClick.addListener([&info] { info.btnPlay(); });
    label(level, "lblNumSkill", RectTransformData::at(520, 20, 180, 44), "Num skill");
    info.txtNumSkill =
        &UIBuilder::inputField(level, "txtNumSkill", RectTransformData::at(710, 18, 220, 48), "number", 9);
    Button& setSkill = UIBuilder::button(level, "btnSetNumSkill", RectTransformData::at(710, 88, 220, 56),
                                         "ui/button", "Set");
    setSkill.onClick.addListener([&info] { info.setNumSkill(); });

    // The bottom bar stays whatever the tab.
    label(root, "txtSound", RectTransformData::at(30, 532, 110, 36), "Sound");
    info.sliderSound = &UIBuilder::slider(root, "sliderSound", RectTransformData::at(150, 537, 220, 26), 0, 1,
                                          PlayerPrefs::getFloat("SOUND_VOLUME", 1.0f));
    label(root, "txtMusic", RectTransformData::at(400, 532, 110, 36), "Music");
    info.sliderMusic = &UIBuilder::slider(root, "sliderMusic", RectTransformData::at(520, 537, 220, 26), 0, 1,
                                          PlayerPrefs::getFloat("MUSIC_VOLUME", 1.0f));
    info.sliderSound->onValueChanged.addListener([&info](float) { info.onSoundChange(); });
    info.sliderMusic->onValueChanged.addListener([&info](float) { info.onMusicChange(); });
    Button& resume = UIBuilder::button(root, "btnResume", RectTransformData::at(panelWidth - 220, 527, 200, 56),
                                       "ui/button", "Resume");
    resume.onClick.addListener([&info] { info.resume(); });

    info.showGroup(info.groupHero);
    root.gameObject().setActive(false);
    return root.gameObject();
}

Button& PopupInfo::buildOpenButton(GameObject& hud) {
    Button& open = UIBuilder::button(hud, "btnDev", RectTransformData::at(1216, 112, 60, 34), "ui/button", "DEV", 18);
    open.onClick.addListener([] {
        if (current_) current_->open();
    });
    return open;
}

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

void PopupInfo::fillHero() {
    DataHolder* holder = DataHolder::current();
    if (!holder || !holder->playerData || !holder->skillData) return;
    PlayerData& player = *holder->playerData;
    SkillData& skills = *holder->skillData;
    const int baseAtk = holder->playerDefine ? holder->playerDefine->getATK(player.level) : 0;
    const int addAtk = skills.getEffectASkill("ADD-ATK");
    const int normal = skills.getDamageAskill("NORMAL-ATK");

    std::array<std::string, heroLineCount> lines;
    lines[heroLevel] = "Hero lv: " + std::to_string(player.shownLevel());
    lines[damageBase] = "1.Damage Base = " + std::to_string(baseAtk);
    lines[damageItem] = "2.Damage Item = " + std::to_string(player.getDamageBonus());
    lines[damageSkillUpgrade] = "3.Damage Skill Upgrade = (1+2) * " + std::to_string(addAtk) + "% = " +
                                decimal(static_cast<double>(addAtk) * baseAtk / 100.0);
    lines[damageNormal] = "4.Damage Normal Att =" + std::to_string(normal);
    // Only one beam is learned in play; should several be, the last of these wins.
    const std::pair<const char*, const char*> beams[] = {{"FAST-PUNCH", "5.Damage fast punch = "},
                                                         {"FAST-SHOOT", "5.Damage fast shoot = "},
                                                         {"ENERGY-WAVE", "5.Damage energy wave = "}};
    for (const auto& [code, caption] : beams)
        if (skills.isLearedSkill(code)) lines[damageBeam] = caption + std::to_string(skills.getDamageAskill(code));
    lines[damageSpiritOrb] = "6.Damage spirit orb = " + std::to_string(skills.getDamageAskill("SPIRIT-ORB"));
    lines[exampleNormal] = "example normal att = 1+2+3+4 = " + std::to_string(player.atk + normal);
    lines[defense] = "Defense = " + std::to_string(player.def);
    lines[hp] = "HP = " + std::to_string(player.hp);
    for (size_t i = 0; i < lines.size(); ++i)
        if (txtHero[i]) txtHero[i]->setText(lines[i]);
}

void PopupInfo::fillEnemies() {
    for (EnemyInfo* row : enemyInfos)
        GameObject::destroy(row->gameObject());
    enemyInfos.clear();
    GameManager* gm = GameManager::current();
    if (!gm || !enemiesContent) return;
    std::set<std::pair<std::string, int>> seen;
    for (Enemy* e : gm->enemiesPlaying) {
        if (!e || !seen.insert({e->code, e->level}).second) continue;
        const size_t i = enemyInfos.size();
        EnemyInfo& row =
            EnemyInfo::build(enemiesContent->gameObject(), "EnemyInfo" + std::to_string(i), rowRect(i, groupWidth));
        row.setInfo(*e);
        enemyInfos.push_back(&row);
    }
    fitContent(*enemiesContent, enemyInfos.size());
}

void PopupInfo::fillMusic() {
    listBgMusic.clear();
    listBossMusic.clear();
    if (GameManager* gm = GameManager::current()) {
        for (const Clip& c : {gm->parts()._audioBgTurn1, gm->parts()._audioBgTurn2, gm->parts()._audioBgTurn3, gm->parts()._audioBgHeroDyingOut})
            if (c) listBgMusic.push_back(c);
        if (gm->parts()._audioBossComing) listBossMusic.push_back(gm->parts()._audioBossComing);
    }
    musicRows(listBgMusic, bgMusicContent, bgMusicRows);
    musicRows(listBossMusic, bossMusicContent, bossMusicRows);
}

void PopupInfo::musicRows(const std::vector<Clip>& clips, RectTransform* content, std::vector<Button*>& rows) {
    for (Button* row : rows)
        GameObject::destroy(row->gameObject());
    rows.clear();
    if (!content) return;
    for (const Clip& clip : clips) {
        Button& row = UIBuilder::button(content->gameObject(), clip->name(), rowRect(rows.size(), 600), "ui/button",
                                        clip->name(), 20);
        row.onClick.addListener([this, clip] { playMusic(clip); });
        rows.push_back(&row);
    }
    fitContent(*content, rows.size());
}

void PopupInfo::playMusic(const Clip& clip) {
    GameManager* gm = GameManager::current();
    if (!gm || !gm->parts().bgAudio || !clip) return;
    gm->parts().bgAudio->clip = clip;
    gm->parts().bgAudio->play();
}

void PopupInfo::showGroup(GameObject* shown) {
    for (GameObject* g : {groupHero, groupEnemies, groupBgMusic, groupBossMusic, groupAllEnemies, groupLevel})
        if (g) g->setActive(g == shown);
}

std::optional<int> PopupInfo::parseInt(const std::string& text) {
    size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return std::nullopt;
    size_t last = text.find_last_not_of(' ');
    const char* begin = text.data() + first;
    const char* end = text.data() + last + 1;
    int value = 0;
    auto [ptr, ec] = std::from_chars(begin, end, value);
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

void PopupInfo::btnPlay() {
    const std::optional<int> map = txtMap ? parseInt(txtMap->text()) : std::nullopt;
    const std::optional<int> level = txtLevel ? parseInt(txtLevel->text()) : std::nullopt;
    if (!map || !level) {
        Log::warning("PopupInfo: map and level must be whole numbers");
        return;
    }
    GameManager* gm = GameManager::current();
    if (!gm) {
        Log::warning("PopupInfo: no level to leave");
        return;
    }
    DataHolder::selectedMap = *map;
    DataHolder::selectedlevel = *level;
    gm->loadScene("GamePlay");
}

void PopupInfo::setNumSkill() {
    const std::optional<int> n = txtNumSkill ? parseInt(txtNumSkill->text()) : std::nullopt;
    if (!n) {
        Log::warning("PopupInfo: the skill number must be a whole number");
        return;
    }
    PlayerPrefs::setInt("numSkillSet", *n);
}

void PopupInfo::onSoundChange() {
    if (!sliderSound) return;
    GameConfig::soundVolume = sliderSound->value();
    PlayerPrefs::setFloat("SOUND_VOLUME", GameConfig::soundVolume);
}

void PopupInfo::onMusicChange() {
    if (!sliderMusic) return;
    GameConfig::musicVolume = sliderMusic->value();
    PlayerPrefs::setFloat("MUSIC_VOLUME", GameConfig::musicVolume);
    if (GameManager* gm = GameManager::current(); gm && gm->parts().bgAudio) gm->parts().bgAudio->setVolume(GameConfig::musicVolume);
}

void PopupInfo::resume() {
    gameObject().setActive(false);
    Time::setTimeScale(1.0f);
    if (GameManager* gm = GameManager::current()) {
        if (gm->parts().bgAudio) gm->parts().bgAudio->setVolume(1.0f);
        gm->setVolumeCharacter(GameConfig::soundVolume);
    }
}
