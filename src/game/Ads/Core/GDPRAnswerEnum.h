#pragma once

namespace game::ZorvanGDPR {

/// The player's answer to the consent question.
enum class GDPRAnswerEnum { NoAnswer, AnswerYes, AnswerNo };

}  // namespace game::ZorvanGDPR
