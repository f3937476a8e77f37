#pragma once
// A development probe: when it starts it raises "Test none exception", writes
// it to the standard output and raises it again, for the engine to report on
// its console as a failing start call.
#include "engine/Scene/Component.hpp"

namespace Velmora::Tappel {

class TestException : public Engine::Component {
public:
    static constexpr const char* Message = "Test none exception";

protected:
    void Start() override;
};

}  // namespace Velmora::Tappel
