#pragma once
// A tutorial ended, well or not. Nothing fires it in this configuration; the
// analytics handler reports it.
#include <string>
#include <utility>

#include "engine/Reflection/FieldList.hpp"

namespace Velmora::Skerrin::Skerrin::Signals {

class TutorialCompletionSignal {
public:
    TutorialCompletionSignal(bool success, std::string tutorialId)
        : Success(success), TutorialId(std::move(tutorialId)) {}

    bool Success = false;
    std::string TutorialId;

    TAPPEL_FIELDS(TutorialCompletionSignal, TAPPEL_FIELD(Success), TAPPEL_FIELD(TutorialId))
};

}  // namespace Velmora::Skerrin::Skerrin::Signals
