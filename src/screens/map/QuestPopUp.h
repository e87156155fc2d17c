#pragma once

namespace screens {

void RegisterQuestPopUp();

}  // namespace screens
