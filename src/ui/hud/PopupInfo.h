#pragma once
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Current.h"
#include "platform/core/Signal.h"

class AudioClip;
class Button;
class EnemyInfo;
class GameObject;
class InputField;
class RectTransform;
class Slider;
class Text;

// The developer panel of the level scene: hero and enemy numbers, the loaded level's description, music
// auditions, jumping to any level and the test switches. A testing aid, opened from the "DEV" button.
class PopupInfo : public Behaviour {
  public:
    using Clip = std::shared_ptr<const AudioClip>;

    static PopupInfo* current() { return current_.get(); }

    // Hero lines in the order they are shown.
    enum HeroLine {
        heroLevel,
        damageBase,
        damageItem,
        damageSkillUpgrade,
        damageNormal,
        damageBeam,
        damageSpiritOrb,
        exampleNormal,
        defense,
        hp,
        heroLineCount
    };

    struct Parts {
        Button* btnHeroTab = nullptr;
        Button* btnEnemiesTab = nullptr;
        Button* btnBgMusic = nullptr;
        Button* btnBossMusic = nullptr;
        Button* btnAllEnemies = nullptr;
        Button* btnLevel = nullptr;
        GameObject* groupHero = nullptr;
        GameObject* groupEnemies = nullptr;
        GameObject* groupBgMusic = nullptr;
        GameObject* groupBossMusic = nullptr;
        GameObject* groupAllEnemies = nullptr;
        GameObject* groupLevel = nullptr;

        std::array<Text*, heroLineCount> txtHero{};
        RectTransform* enemiesContent = nullptr;
        Text* txtAllEnemies = nullptr;

        InputField* txtMap = nullptr;
        InputField* txtLevel = nullptr;
        InputField* txtNumSkill = nullptr;
        Slider* sliderSound = nullptr;
        Slider* sliderMusic = nullptr;

        RectTransform* bgMusicContent = nullptr;
        RectTransform* bossMusicContent = nullptr;
    };

    static constexpr float rowHeight = 56.0f;

    PopupInfo();
    ~PopupInfo() override;

    // The panel in a 1280x720 canvas, hidden, showing the hero tab; registers itself as current_.
    static GameObject& build(GameObject& canvas);
    // The small "DEV" button under the level screen's top-right corner; opens the registered panel.
    static Button& buildOpenButton(GameObject& hud);

    // The DEV button: fresh numbers, then shown with the game held still and the fighters muted.
    void open();
    // Fills the hero lines, the enemy rows and the audition rows.
    void onShow();
    // Shows that group, hides the other five.
    void showGroup(GameObject* group);
    // Reloads the level scene at the map and level typed; does nothing unless both are whole numbers.
    void btnPlay();
    void setNumSkill();
    void onSoundChange();
    void onMusicChange();
    // Hides the panel and lets the game run again at full volume.
    void resume();
    // Plays an audition clip on the level's music source.
    void playMusic(const Clip& clip);

    // A whole number, surrounding spaces allowed; nothing for anything else or beyond the int range.
    static std::optional<int> parseInt(const std::string& text);

    const Parts& parts() const { return parts_; }
    // The rows of the last show: one per kind and level of the enemies playing, one per audition clip.
    const std::vector<EnemyInfo*>& enemyInfos() const { return enemyInfos_; }
    const std::vector<Button*>& bgMusicRows() const { return bgMusicRows_; }
    const std::vector<Button*>& bossMusicRows() const { return bossMusicRows_; }

  private:
    void fillHero();
    void fillEnemies();
    void fillMusic();
    void musicRows(const std::vector<Clip>& clips, RectTransform* content, std::vector<Button*>& rows);

    Parts parts_;
    std::vector<EnemyInfo*> enemyInfos_;
    // The two audition lists, taken from the level controller's clips on every show.
    std::vector<Clip> listBgMusic_;
    std::vector<Clip> listBossMusic_;
    std::vector<Button*> bgMusicRows_;
    std::vector<Button*> bossMusicRows_;
    Connection levelListener_;

    static Current<PopupInfo> current_;
};
