#pragma once

// The store keys a first start writes, as the game has always spelled them: the records (JSON texts) and
// the dates of the daily resets. Written out here rather than read from the game, so a renamed key fails.
namespace stored_keys {
inline const char* const records[] = {"PlayerData",
                                      "Inventory",
                                      "SkillData",
                                      "VideoGiftData",
                                      "MissionData",
                                      "TutorialData",
                                      "AchievementData",
                                      "Shop.ShopDefine",
                                      "Event.DailyGiftDefine",
                                      "Event.VipGiftDefine",
                                      "Event.GrownGiftDefine",
                                      "PlayerDefine",
                                      "EnemiesDefine"};
inline const char* const daily[] = {"VIDEOGIFT", "MISSIONDAILY", "STACKGIFT", "DAILYGIFT"};
} // namespace stored_keys
