#include "backend/bridges/ad_bridge_records.h"

#include <nlohmann/json.hpp>

std::string AdExtraData::ToJsonText() const {
    // Written by hand rather than from a field list: the native layer expects null, not an empty
    // text, for a token that does not exist yet.
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    json["clickPos"] = clickPos;
    json["scene"] = scene;
    json["accessToken"] =
        accessToken ? nlohmann::ordered_json(*accessToken) : nlohmann::ordered_json(nullptr);
    json["isCoin"] = isCoin;
    json["st"] = st;
    return wire::Dump(json);
}
