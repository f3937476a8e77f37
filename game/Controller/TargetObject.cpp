/*
 * Keeps a cell's stored colour and its images in step by sending both Init and ChangeObjectType
 * through Show, so the value the win test reads is the one displayed.
 */
#include "game/Controller/TargetObject.hpp"

#include <fmt/format.h>

#include "engine/Console/Console.hpp"

namespace Velmora::Tappel {

namespace {
// An image the template left unset is skipped.
void SetShown(const Engine::Ref<Engine::GameObject>& image, bool shown) {
    if (image) image->SetActive(shown);
}
}  // namespace

void TargetObject::Init() {
    Show(EBoxType::Default);
}

// Default is refused too, so only Init can turn a cell white again.
void TargetObject::ChangeObjectType(EBoxType eBoxType) {
    if (eBoxType != EBoxType::Yellow && eBoxType != EBoxType::Red) {
        Engine::Console::LogWarning(fmt::format("Don't have color for {0}", ToString(eBoxType)), Name());
        return;
    }
    Show(eBoxType);
}

void TargetObject::Show(EBoxType shown) {
    boxType_ = shown;
    SetShown(imgGreen, shown == EBoxType::Yellow);
    SetShown(imgRed, shown == EBoxType::Red);
    SetShown(imgWhite, shown == EBoxType::Default);
}

void TargetObject::VisitReferences(Engine::ReferenceVisitor& visit) {
    Component::VisitReferences(visit);
    visit(imgGreen);
    visit(imgRed);
    visit(imgWhite);
}

}  // namespace Velmora::Tappel
