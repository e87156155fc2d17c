#pragma once

#include "engine/render/Sprite.h"
#include "engine/text/TextLayout.h"
#include "game/Prelude.h"

namespace game {

class LocalizationText;

/// Draws a line under each line of the localized text on its object, anew at the end of every frame in
/// which that text was laid out.
class Underline : public Component {
public:
    /// The thickness, in tenths of a text line's height.
    float lineWidth = 1;
    /// Canvas units above the bottom of the text line.
    float yOffset = 0;
    Sprite lineSprite;
    /// Of a `LocalizationText_Hyperlink`, underlines only the links.
    bool listenToHyperlinks = false;
    /// In place of the text's colour.
    bool blueColor = false;
    /// The parent of the lines; the text's object, unless set.
    Ref<Object> deferedParent;
    std::vector<Ref<Object>> lines;

    void UpdateLine();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ScheduleUpdate();
    Routine UpdateAtEndOfFrame();
    std::vector<bool> CharactersToUnderline(const TextLayout& layout) const;
    void CreateLine(int index, const Rect& textLine);
    void DestroyLines();

    Ref<LocalizationText> text_;
    RoutineHandle pending_;
};

}  // namespace game
