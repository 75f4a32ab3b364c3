#include "ui/scenes/LevelEscape.h"

#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "play/level/GameManager.h"
#include "play/run/LevelRun.h"
#include "ui/menu/EscapeCloser.h"
#include "ui/result/GameResult.h"

void LevelEscape::update() {
    if (!Input::getKeyDown(KeyCode::Escape)) return;
    // The result screen takes the key itself while it is up (it does so on the menu's skip too).
    if (GameResult* result = GameResult::current();
        result && result->parts().popup && result->parts().popup->activeInHierarchy())
        return;
    if (EscapeCloser::pressTop()) return;
    if (level_ == nullptr || level_->run().endGame()) return;
    GameObject* pause = level_->parts().popupGamePause;
    if (pause != nullptr && !pause->activeSelf()) level_->openPopupGamePause();
}
