#pragma once
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

// Reads the store a killed crash-driver session left behind and lists what makes it inconsistent: a
// record that does not parse, a first start stored in part, a worn piece the inventory lacks, a counter
// that went back since the last audit, or totals that disagree (each action moves several of them).
class SaveAudit {
  public:
    // levelCodes: the authored levels; material: the code and sell value of material index 0.
    SaveAudit(std::vector<std::string> levelCodes, std::string materialCode, int materialSellValue);

    // The problems of the save in file, against the audits of the same save before it.
    std::vector<std::string> check(const std::filesystem::path& file);

  private:
    struct Snapshot {
        int gold = 0;
        int level = 0;
        int exp = 0;
        int levelsPassed = 0;
        int mainItemIds = 0;
        int materialIds = 0;
        std::map<std::string, int> achievements;
    };

    std::vector<std::string> startUpKeys() const;

    std::vector<std::string> levelCodes_;
    std::string materialCode_;
    int materialSellValue_;
    std::optional<Snapshot> last_;
    // Days whose daily resets were stored, seen through the changes of the stored gift day.
    std::string lastGiftDay_;
    int giftDays_ = 0;
};
