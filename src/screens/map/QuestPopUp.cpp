#include "screens/map/QuestPopUp.h"

#include "engine/scene/Templates.h"
#include "game/progression/Quests/QuestUIManager.h"
#include "game/toolkit/PopUps/PopUp.h"
#include "screens/kit/Panels.h"

namespace screens {
namespace {

using namespace theme;

constexpr const char* kSlateTemplate = "QuestSlate";
constexpr float kListHeight = 320;

void BuildSlate(Object& root) {
    Box(Sized(root, {}, kButtonHeight + kGap), kSand);
    root.Add<QuestSlate>();
}

void BuildPopUp(Object& root) {
    auto& popUp = root.Add<QuestUIManager>();
    const PopUpFrame frame = MakePopUp(root, {.LandscapeWidth = 560});
    Title(frame.Content, "<QUESTS>");
    CloseButton(frame.Content).OnClick(&popUp, &QuestUIManager::ClosePopUp);
    ScrollView& list = ScrollColumn(frame.Content, "List");
    Icon(Sized(list.Owner(), {}, kListHeight), "quest", kSand, 120).Owner().SetSiblingIndex(0);

    popUp.AndroidBackClosable = true;
    popUp.AnimPanel = frame.Animation;
    popUp.ScrollView = list;
    popUp.ContentToSpawnIn = list.Content;
    popUp.OriginalSlate = kSlateTemplate;
    popUp.QuestCompletedColor = kPebble;
    popUp.QuestActiveColor = kSand;
    popUp.QuestToCollectColor = kGold;
}

}  // namespace

void RegisterQuestPopUp() {
    Templates::Register(kSlateTemplate, BuildSlate);
    Templates::Register(PopUp::QUEST_ADV_POPUP, BuildPopUp);
}

}  // namespace screens
