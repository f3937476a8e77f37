#pragma once
// Stars revealed one after another: every timeDelay seconds the next star
// turns once and grows to full size, lit when below the rate and unlit
// otherwise. The task ends right after the last star's step, without waiting
// for its animation. StarOffList must be at least as long as StarOnList.
//
//     co_await stars->SetStarRate(2);   // two lit stars, the third unlit
#include <vector>

#include "engine/Async/Task.hpp"
#include "engine/Scene/Component.hpp"
#include "engine/Scene/GameObject.hpp"
#include "engine/Scene/ReferenceVisitor.hpp"

namespace Velmora::Skerrin::Skerrin::Scenes {

class SkerrinStarRateView : public Engine::Component {
public:
    std::vector<Engine::Ref<Engine::GameObject>> StarOnList;
    std::vector<Engine::Ref<Engine::GameObject>> StarOffList;
    float timeAnimStar = 1.5f;
    float timeDelay = 0.3f;

    Engine::Async::Task<> SetStarRate(int rate);

    void VisitReferences(Engine::ReferenceVisitor& visit) override {
        Component::VisitReferences(visit);
        visit(StarOnList);
        visit(StarOffList);
    }
};

}  // namespace Velmora::Skerrin::Skerrin::Scenes
