#pragma once

#include "game/foundation/core/SerializableDictionary.h"

namespace game::RemoteConfig {

enum class RC_DefaultsValueTypes { Int, String };

/// What a remote key holds until the service says otherwise.
struct RC_DefaultsValue {
    RC_DefaultsValueTypes Type = RC_DefaultsValueTypes::Int;
    int IntValue = 0;
    /// For a model, its whole JSON text. The record may spell that out as an object instead of quoting it.
    std::string StringValue;

    bool IsText() const { return Type == RC_DefaultsValueTypes::String; }

    void Fields(Archive& ar) {
        Json text = StringValue;
        RECORD_FIELDS(ar, Type, IntValue);
        ar.Field("StringValue", text);
        StringValue = text.AsString().value_or(text.Dump());
    }
};

using RemoteConfigDefaultsDictionary = SerializableDictionary<std::string, RC_DefaultsValue>;

struct RemoteConfigSettings {
    static constexpr const char* prefsPathFromResources = "RemoteConfigSettings";

    RemoteConfigDefaultsDictionary DefaultsDictionary;

    void Fields(Archive& ar) { RECORD_FIELDS(ar, DefaultsDictionary); }
};

}  // namespace game::RemoteConfig
