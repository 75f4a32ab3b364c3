/*
 * Reads a figure's rig from JSON and checks it member by member. Loading goes from the name check
 * to the file, the parser and then fromJson, which also takes content parsed elsewhere. A failed
 * check throws a ContentError before anything is returned, so a caller gets a whole rig or none.
 */
#include "app/frontend/FigureRig.h"

#include <algorithm>
#include <cctype>
#include <fstream>

#include "platform/core/Resources.h"

namespace {

// Never returns, so callers may use their iterator straight after the check that calls it.
[[noreturn]] void fail(const std::string& source, const std::string& member, const std::string& why) {
    throw ContentError(source + ": member " + member + " " + why);
}

// An absent optional member leaves x and y as they were, so the part's defaults stand. One that is
// present but malformed fails even when optional.
void pair(const nlohmann::ordered_json& part, const char* name, const std::string& source,
          const std::string& at, bool required, float& x, float& y) {
    const auto it = part.find(name);
    if (it == part.end()) {
        if (required) fail(source, at + "." + name, "is missing");
        return;
    }
    if (!it->is_array() || it->size() != 2 || !(*it)[0].is_number() || !(*it)[1].is_number())
        fail(source, at + "." + name, "is not two numbers");
    x = (*it)[0].get<float>();
    y = (*it)[1].get<float>();
}

std::string text(const nlohmann::ordered_json& part, const char* name, const std::string& source,
                 const std::string& at) {
    const auto it = part.find(name);
    // The order of the tests matters: the iterator must be valid before it is read, and the value
    // a string before it is taken as one.
    if (it == part.end() || !it->is_string() || it->get<std::string>().empty())
        fail(source, at + "." + name, "is not a non-empty text");
    return it->get<std::string>();
}

// Figure names come from content: nothing that leaves the rigs folder.
bool plainName(const std::string& figure) {
    // Dots and slashes are refused, so "../orc" fails. The empty name needs its own test, as
    // all_of is true for it. The cast keeps negative chars out of isalnum, which is undefined for
    // them.
    return !figure.empty() && std::all_of(figure.begin(), figure.end(), [](char ch) {
        return std::isalnum(static_cast<unsigned char>(ch)) || ch == '-' || ch == '_';
    });
}

} // namespace

// Only joins the path; load checks the name before calling this.
std::filesystem::path FigureRig::fileOf(const std::filesystem::path& artRoot, const std::string& figure) {
    return artRoot / "rigs" / (figure + ".json");
}

FigureRig FigureRig::load(const std::filesystem::path& artRoot, const std::string& figure) {
    if (!plainName(figure)) throw ContentError("rig: '" + figure + "' is not a figure name");
    const std::filesystem::path path = fileOf(artRoot, figure);
    std::ifstream in(path);
    if (!in) throw ContentError(path.string() + ": cannot be read");
    // With exceptions off, a syntax error comes back as a discarded value, which becomes a
    // ContentError like the other failures.
    const auto content = nlohmann::ordered_json::parse(in, nullptr, false);
    if (content.is_discarded()) throw ContentError(path.string() + ": not valid JSON");
    return fromJson(content, path.string());
}

FigureRig FigureRig::fromJson(const nlohmann::ordered_json& content, const std::string& source) {
    if (!content.is_object()) throw ContentError(source + ": not a JSON object");
    FigureRig rig;
    if (const auto shadow = content.find("shadow"); shadow != content.end()) {
        if (!shadow->is_number()) fail(source, "shadow", "is not a number");
        // A negative width becomes 0 instead of being refused; without the member the default
        // stays.
        rig.shadow_ = std::max(0.0f, shadow->get<float>());
    }
    const auto parts = content.find("parts");
    if (parts == content.end()) fail(source, "parts", "is missing");
    if (!parts->is_array() || parts->empty()) fail(source, "parts", "is not a list of parts");
    for (std::size_t i = 0; i < parts->size(); ++i) {
        const auto& p = (*parts)[i];
        const std::string at = "parts[" + std::to_string(i) + "]";
        if (!p.is_object()) fail(source, at, "is not an object");
        Part part;
        part.art = text(p, "art", source, at);
        part.bone = text(p, "bone", source, at);
        // Falls back to the art name, so art must be read first. A name that is given but empty
        // still fails.
        part.name = p.contains("name") ? text(p, "name", source, at) : part.art;
        pair(p, "pivot", source, at, true, part.pivotX, part.pivotY);
        pair(p, "offset", source, at, false, part.offsetX, part.offsetY);
        pair(p, "size", source, at, true, part.width, part.height);
        // Written as "not above" so that a NaN is refused too.
        if (!(part.width > 0.0f) || !(part.height > 0.0f)) fail(source, at + ".size", "must be above 0");
        if (const auto order = p.find("order"); order != p.end()) {
            if (!order->is_number_integer()) fail(source, at + ".order", "is not a whole number");
            part.order = order->get<int>();
        }
        rig.parts_.push_back(std::move(part));
    }
    // Stable, so parts of equal order stay as listed: orders 2, 0, 0 draw the two zeros in file
    // order, then the 2. Parts without an order count as 0.
    std::stable_sort(rig.parts_.begin(), rig.parts_.end(),
                     [](const Part& a, const Part& b) { return a.order < b.order; });
    return rig;
}
