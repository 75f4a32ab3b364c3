#include "platform/store/RecordJson.h"

RecordJson::Parsed RecordJson::parseObject(const std::string& text) {
    Parsed result;
    if (text.size() > maxTextBytes) {
        result.error = "larger than 1 MiB";
        return result;
    }
    bool tooDeep = false;
    auto limitDepth = [&](int depth, nlohmann::ordered_json::parse_event_t event, nlohmann::ordered_json&) {
        if ((event == nlohmann::ordered_json::parse_event_t::object_start ||
             event == nlohmann::ordered_json::parse_event_t::array_start) &&
            depth >= maxDepth) {
            tooDeep = true;
        }
        // Discarding what lies past the limit keeps the tree shallow while the parse runs out.
        return !tooDeep;
    };
    result.value = nlohmann::ordered_json::parse(text, limitDepth, false);
    if (tooDeep) {
        result.value = nullptr;
        result.error = "nested deeper than 64 levels";
    } else if (result.value.is_discarded()) {
        result.value = nullptr;
        result.error = "not valid JSON";
    } else if (!result.value.is_object()) {
        result.value = nullptr;
        result.error = "not a JSON object";
    }
    return result;
}
