/*
 * Answers where the picture for an art id comes from, by looking at the disk and at the two
 * painters' built-in lists. Sprites and figures are asked about separately, as figures live in
 * their own folder outside the art root. Nothing is cached, so each answer reflects the files as
 * they are at the call.
 */
#include "app/frontend/ArtCatalogue.h"

#include <algorithm>

#include "app/frontend/SpritePainter.h"
#include "app/frontend/SvgArt.h"
#include "app/frontend/WorldPainter.h"
#include "platform/core/Resources.h"

ArtCatalogue::ArtCatalogue(std::filesystem::path artRoot) : root_(std::move(artRoot)) {
}

std::filesystem::path ArtCatalogue::defaultRoot() {
    return Resources::root() / "art";
}

ArtCatalogue::Source ArtCatalogue::sourceOf(const std::string& sprite) const {
    // Asked first, so an art file wins over a built-in drawing of the same name.
    if (SvgArt::fileFor(root_, sprite)) return Source::File;
    if (SpritePainter::hasBuiltIn(sprite) || WorldPainter::hasBuiltIn(sprite)) return Source::BuiltIn;
    return Source::None;
}

ArtCatalogue::Source ArtCatalogue::sourceOfFigure(const std::string& figure) {
    // A plain file name: an id never reaches outside the figures' folder.
    if (figure.empty() || figure.find_first_of("/\\") != std::string::npos || figure.front() == '.')
        return Source::None;
    // With an error code, a failed lookup counts as no file instead of throwing.
    std::error_code ec;
    return std::filesystem::is_regular_file(Resources::root() / "animations" / (figure + ".json"), ec)
               ? Source::Figure
               : Source::None;
}

std::vector<std::string> ArtCatalogue::fileNames() const {
    std::vector<std::string> names;
    std::error_code ec;
    for (auto it = std::filesystem::recursive_directory_iterator(root_, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        if (!it->is_regular_file() || it->path().extension() != ".svg") continue;
        std::filesystem::path rel = std::filesystem::relative(it->path(), root_, ec);
        names.push_back(rel.replace_extension().generic_string());
    }
    // Directory iteration has no fixed order.
    std::sort(names.begin(), names.end());
    return names;
}
