#pragma once
#include <filesystem>
#include <string>
#include <vector>

// What the front-end can draw for an art id: an art file under the art folder, a built-in drawing (of a
// sprite or of the world), a posed figure (its figure file under assets/animations), or nothing (the
// labelled placeholder box). The art tests check every name the game uses against it.
class ArtCatalogue {
  public:
    enum class Source { File, BuiltIn, Figure, None };

    explicit ArtCatalogue(std::filesystem::path artRoot);

    // The art folder of the game's content (assets/art).
    static std::filesystem::path defaultRoot();

    Source sourceOf(const std::string& sprite) const;
    // For the art id of a figure renderer: Figure when its figure file exists, else None.
    static Source sourceOfFigure(const std::string& figure);
    // Every sprite name with an art file, sorted ("icon/gold" for icon/gold.svg).
    std::vector<std::string> fileNames() const;

  private:
    std::filesystem::path root_;
};
