/*
 * Reads one tutorial step from JSON, passing each field present to the codec of its type and
 * reporting faults under the path of the offending value.
 */
#include "tutorial/TutorialStepCfg.h"

#include <nlohmann/json.hpp>

#include "platform/content/FieldCodec.h"

namespace rh {

void DecodeField(const nlohmann::json& j, TutorialStepCfg& out, const LoadContext& ctx, const std::string& path) {
    if (!j.is_object())
        return ctx.Fault(path, std::string("expected an object {\"Messages\", \"Delay\"}, found ") + JsonKind(j));
    // A misspelt key such as Delays is reported rather than leaving Delay silently at its default.
    for (auto it = j.begin(); it != j.end(); ++it)
        if (it.key() != "Messages" && it.key() != "Delay") ctx.Fault(JsonChild(path, it.key()), "unknown field");
    if (j.contains("Messages")) DecodeField(j.at("Messages"), out.Messages, ctx, JsonChild(path, "Messages"));
    if (j.contains("Delay")) DecodeField(j.at("Delay"), out.Delay, ctx, JsonChild(path, "Delay"));
    if (out.Messages.empty()) ctx.Fault(path, "a tutorial step needs at least one message");
}

}  // namespace rh
