#pragma once
#include <functional>
#include <string>

#include "model/online/CloudBackup.h"
#include "model/online/NetworkAble.h"

class Button;
class GameObject;
class Text;

// The cloud backup screen: saves the player record to the backup server and restores it from there, and
// shows how that went in its status panel.
class BackupData : public NetworkAble {
  public:
    static constexpr const char* saveSuccessText = "Save to cloud success !";
    static constexpr const char* loadSuccessText = "Load from cloud success !";
    static constexpr const char* failedText = "Failed, do you want to try again ?";
    static constexpr const char* workingText = "Working…";

    struct Parts {
        Button* saveBtn = nullptr;
        Button* loadBtn = nullptr;
        GameObject* statusHolder = nullptr;
        Text* status = nullptr;
        Button* okBtn = nullptr;
        Button* tryAgain = nullptr;
        Button* cancel = nullptr;
        Text* serverTxt = nullptr; // where the backups go
    };
    void wire(const Parts& parts);

    // Identifies the game to the backup server.
    static std::string gameID();

    // The screen's two actions; a press while a request is in flight is ignored.
    void save();
    void load();
    void onSaveSuccess(const std::string& result);
    void onSaveFail(const std::string& result);
    void onLoadSuccess(const std::string& result);
    void onLoadFail(const std::string& result);
    // A request is in flight.
    bool isWorking() const { return working_; }

    void onEnable() override;

  private:
    void showWorking();
    void showDone(const std::string& text);
    // The failure text with Try again bound to the action that failed.
    void showFailed(std::function<void()> retry);
    void finish();

    Parts parts_;
    CloudBackup cloud_{*this};
    bool working_ = false;
};
