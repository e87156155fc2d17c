#pragma once

#include "engine/render/Sprite.h"
#include "game/foundation/core/SerializableDictionary.h"

namespace game {

using ImageSerDic = SerializableDictionary<std::string, Sprite>;
using ColorSerDic = SerializableDictionary<std::string, Color>;

/// The settings record of pictures and colours that data refers to by key, such as those of rewards.
struct ImageDictionary {
    static constexpr const char* kResourceName = "ImageDictionary";

    ImageSerDic ImagesDictionary;
    std::optional<ColorSerDic> ColorsDictionary;

    /// The record in use, loaded at once if need be; null when it is missing.
    static std::shared_ptr<const ImageDictionary> instance();
    static void SetSingletonInstanceTo(std::shared_ptr<const ImageDictionary> newInstance);

    /// Empty when there is no such picture.
    static Sprite GetImage(const std::string& key);
    /// Black when there is no such colour; that is an error unless there are no colours at all.
    static Color GetColor(const std::string& key);

    void Fields(Archive& ar) { RECORD_FIELDS(ar, ImagesDictionary, ColorsDictionary); }
};

}  // namespace game
