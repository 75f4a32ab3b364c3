/*
 * Reads the chapters' backdrops and refuses a table the game could not draw. load fills the table
 * and hands it to check, which throws at the first bad entry; of then finds a chapter's entry.
 */
#include "platform/render/BackdropTable.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <system_error>

#include "platform/store/ContentLoader.h"

namespace {
constexpr float canvasHeight = 720.0f;
constexpr std::size_t maxLayers = 8;

// A picture's name stays inside the art folder.
bool plainName(const std::string& art) {
    // An absolute name would replace artRoot when joined to it, and ".." would climb out of it.
    if (art.empty() || art.front() == '/' || art.find("..") != std::string::npos) return false;
    return std::all_of(art.begin(), art.end(), [](char ch) {
        // isalnum is undefined for negative values, hence the cast. Dots fail here too, so a name
        // carries no extension; check adds ".svg".
        return std::isalnum(static_cast<unsigned char>(ch)) || ch == '/' || ch == '-' || ch == '_';
    });
}
} // namespace

void ChapterBackdrop::fields(RecordFields& f) {
    f("chapter", chapter);
    f("layers", layers);
}

std::string ChapterBackdrop::id() const {
    return "chapter-" + std::to_string(chapter);
}

void BackdropTable::fields(RecordFields& f) {
    f("backdrops", backdrops);
}

void BackdropTable::load(int chapters, const std::filesystem::path& artRoot) {
    static const char* const name = "data/Backdrops";
    loadContent(*this, name);
    check(chapters, artRoot, Resources::pathOf(name).string());
}

void BackdropTable::check(int chapters, const std::filesystem::path& artRoot, const std::string& path) const {
    // Chapter numbers index this directly and slot 0 stays unused: 3 chapters need 4 flags. A
    // negative count is taken as 0.
    std::vector<bool> seen(static_cast<std::size_t>(std::max(0, chapters)) + 1, false);
    for (std::size_t i = 0; i < backdrops.size(); ++i) {
        const ChapterBackdrop& b = backdrops[i];
        const std::string at = path + ": backdrops[" + std::to_string(i) + "]";
        // Must come before seen is indexed, since a chapter outside the range would read past its
        // end.
        if (b.chapter < 1 || b.chapter > chapters)
            throw ContentError(at + ": chapter " + std::to_string(b.chapter) +
                               " is not one of the game's (1.." + std::to_string(chapters) + ")");
        if (seen[static_cast<std::size_t>(b.chapter)])
            throw ContentError(at + ": chapter " + std::to_string(b.chapter) + " has a backdrop already");
        seen[static_cast<std::size_t>(b.chapter)] = true;
        if (b.layers.empty() || b.layers.size() > maxLayers)
            throw ContentError(at + ": a backdrop has 1 to " + std::to_string(maxLayers) + " layers, not " +
                               std::to_string(b.layers.size()));
        for (std::size_t k = 0; k < b.layers.size(); ++k) {
            const BackdropLayer& l = b.layers[k];
            const std::string where = at + ".layers[" + std::to_string(k) + "]";
            if (!plainName(l.art))
                throw ContentError(where + ": art \"" + l.art + "\" is not a picture's name");
            // With an error code, a path that cannot be examined counts as missing and ends in a
            // ContentError, not a filesystem exception.
            std::error_code ec;
            const std::filesystem::path file = artRoot / (l.art + ".svg");
            if (!std::filesystem::is_regular_file(file, ec))
                throw ContentError(where + ": its picture " + file.string() + " is missing");
            // Ranges are tested as "not inside" so that NaN, which fails every comparison, is
            // refused as well.
            if (!(l.factor >= 0.0f && l.factor <= 1.0f))
                throw ContentError(where + ": factor " + std::to_string(l.factor) + " is outside 0..1");
            if (!(l.height > 0.0f && l.height <= canvasHeight) || !(l.top >= 0.0f && l.top < canvasHeight))
                throw ContentError(where + ": it must lie on the canvas (top 0..719, height 1..720)");
            if (!(l.width >= 64.0f && l.width <= 4096.0f))
                throw ContentError(where + ": width " + std::to_string(l.width) + " is outside 64..4096");
        }
    }
    // Repeats and strangers have already thrown, so only gaps are left to find: with chapters 1
    // and 3 of 3 listed, this names 2.
    for (int c = 1; c <= chapters; ++c)
        if (!seen[static_cast<std::size_t>(c)])
            throw ContentError(path + ": chapter " + std::to_string(c) + " has no backdrop");
}

const ChapterBackdrop* BackdropTable::of(int chapter) const {
    // The result points into backdrops, so it holds only until that vector is changed or
    // destroyed.
    for (const ChapterBackdrop& b : backdrops)
        if (b.chapter == chapter) return &b;
    return nullptr;
}
