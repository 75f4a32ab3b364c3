#pragma once
#include <filesystem>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

// A broken or missing authored content file: the message names the file and, where known, the member.
class ContentError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Authored content by path under assets/: "GameData/LevelData/1-3" is assets/GameData/LevelData/1-3.json.
class Resources {
  public:
    static void setRoot(std::filesystem::path root);
    static const std::filesystem::path& root();
    static std::filesystem::path pathOf(const std::string& name);
    static bool exists(const std::string& name);
    // The file's text; ContentError when missing or unreadable.
    static std::string loadText(const std::string& name);
    // The parsed file; ContentError naming the file when missing or not valid JSON.
    static nlohmann::ordered_json loadJson(const std::string& name);

  private:
    static std::filesystem::path root_;
};
