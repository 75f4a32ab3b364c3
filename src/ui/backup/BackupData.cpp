/*
 * Runs the backup screen's save and load requests and shows their progress in the status panel. A
 * press sets working_, shows the working text, starts the cloud request and arms a timeout. The
 * answer or the timeout then reaches a success or fail handler, which ends the request before
 * showing the outcome. wire() has to supply the widgets first; those left null are skipped.
 */
#include "ui/backup/BackupData.h"

#include <exception>

#include "model/holder/DataHolder.h"
#include "model/online/OnlineSettings.h"
#include "model/online/PlayerRestore.h"
#include "model/progression/PlayerData.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace {
void show(Button* b, bool on) {
    if (b) b->gameObject().setActive(on);
}
} // namespace

std::string BackupData::gameID() {
    return OnlineSettings::gameId();
}

// Meant to be called once, since listeners are added without removing earlier ones. They capture
// this, so the component must live as long as the buttons can be pressed. Try again is left out
// here because showFailed binds it.
void BackupData::wire(const Parts& parts) {
    parts_ = parts;
    if (parts_.saveBtn) parts_.saveBtn->onClick.addListener([this] { save(); });
    if (parts_.loadBtn) parts_.loadBtn->onClick.addListener([this] { load(); });
    auto close = [this] {
        if (parts_.statusHolder) parts_.statusHolder->setActive(false);
    };
    if (parts_.okBtn) parts_.okBtn->onClick.addListener(close);
    if (parts_.cancel) parts_.cancel->onClick.addListener(close);
    if (parts_.statusHolder) parts_.statusHolder->setActive(false);
}

void BackupData::onEnable() {
    // Leaving the screen gave up any request (see NetworkAble); it opens on its two buttons.
    working_ = false;
    if (parts_.statusHolder) parts_.statusHolder->setActive(false);
    if (parts_.serverTxt) parts_.serverTxt->setText("Server: " + OnlineSettings::server());
}

void BackupData::showWorking() {
    working_ = true;
    if (parts_.statusHolder) parts_.statusHolder->setActive(true);
    if (parts_.status) parts_.status->setText(workingText);
    // With all three buttons hidden, the panel offers no way to close it until an outcome is
    // shown.
    show(parts_.okBtn, false);
    show(parts_.tryAgain, false);
    show(parts_.cancel, false);
}

void BackupData::finish() {
    working_ = false;
    // Without this, the timeout could still fire and replace a result already shown with a
    // failure.
    stopTimeOut();
}

void BackupData::save() {
    if (working_) return;
    DataHolder* holder = DataHolder::current();
    if (holder == nullptr || holder->playerData() == nullptr) return;
    showWorking();
    cloud_.backup(
        holder->playerData()->toJson(), [this](const std::string& r) { onSaveSuccess(r); },
        [this](const std::string& r) { onSaveFail(r); });
    timeOut([this] { onSaveFail("Error"); });
}

void BackupData::load() {
    if (working_) return;
    // No player record is needed to start a load; onLoadSuccess checks for one before applying the
    // answer.
    showWorking();
    cloud_.restore([this](const std::string& r) { onLoadSuccess(r); },
                   [this](const std::string& r) { onLoadFail(r); });
    timeOut([this] { onLoadFail("Error"); });
}

void BackupData::showDone(const std::string& text) {
    if (parts_.statusHolder) parts_.statusHolder->setActive(true);
    if (parts_.status) parts_.status->setText(text);
    show(parts_.okBtn, true);
    show(parts_.tryAgain, false);
    show(parts_.cancel, false);
}

void BackupData::showFailed(std::function<void()> retry) {
    if (parts_.statusHolder) parts_.statusHolder->setActive(true);
    if (parts_.status) parts_.status->setText(failedText);
    show(parts_.okBtn, false);
    show(parts_.tryAgain, true);
    show(parts_.cancel, true);
    if (parts_.tryAgain) {
        // The old action must go first: after a failed save and then a failed load, one press
        // would otherwise start with the save. The retry also needs working_ to be false, which is
        // why the fail handlers call finish() before this.
        parts_.tryAgain->onClick.removeAllListeners();
        parts_.tryAgain->onClick.addListener(std::move(retry));
    }
}

void BackupData::onSaveSuccess(const std::string& result) {
    Log::info("onSaveSuccess: " + result);
    // An answer that arrives is not yet a success: its text must contain "success". Otherwise
    // onSaveFail takes over and does the finishing itself.
    if (result.find("success") == std::string::npos) {
        onSaveFail(result);
        return;
    }
    finish();
    showDone(saveSuccessText);
}

void BackupData::onSaveFail(const std::string&) {
    finish();
    try {
        showFailed([this] { save(); });
    } catch (const std::exception& e) {
        Log::error(e.what());
    }
}

void BackupData::onLoadSuccess(const std::string& result) {
    Log::info(result);
    DataHolder* holder = DataHolder::current();
    // The order of the tests matters: the record is dereferenced only once it is known to exist.
    // If the answer cannot be applied, the load ends as a failure with Try again.
    if (holder == nullptr || holder->playerData() == nullptr ||
        !PlayerRestore::apply(*holder->playerData(), result)) {
        onLoadFail(result);
        return;
    }
    finish();
    showDone(loadSuccessText);
}

void BackupData::onLoadFail(const std::string&) {
    finish();
    showFailed([this] { load(); });
}
