#pragma once
#include <filesystem>
#include <string>
#include <vector>

// What the front-end can draw for a sprite name: an art file under the art folder, a built-in drawing,
// or nothing (the labelled placeholder box). The art test checks every name the game uses against it.
class ArtCatalogue {
  public:
    enum class Source { File, BuiltIn, None };

    explicit ArtCatalogue(std::filesystem::path artRoot);

    // The art folder of the game's content (assets/art).
    static std::filesystem::path defaultRoot();

    Source sourceOf(const std::string& sprite) const;
    // Every sprite name with an art file, sorted ("icon/gold" for icon/gold.svg).
    std::vector<std::string> fileNames() const;

  private:
    std::filesystem::path root_;
};
