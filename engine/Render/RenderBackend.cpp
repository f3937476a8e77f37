/*
 * Keeps the frame buffer and its renderer in step on a resize and saves the frame as a picture.
 */
#include "engine/Render/RenderBackend.hpp"

#include "engine/Console/Console.hpp"
#include "engine/Render/Texture.hpp"

namespace Engine::Render {

RenderBackend::RenderBackend(int width, int height) : frame_(width, height), renderer_(frame_) {}

void RenderBackend::Resize(int width, int height) {
    if (width == frame_.Width() && height == frame_.Height()) return;
    frame_.Resize(width, height);
    renderer_.Retarget(frame_);
}

bool RenderBackend::SaveScreenshot(const std::string& path) {
    std::string error;
    // Capture goes through Frame(), which flushes first, so drawing still queued is in the
    // picture.
    if (Capture()->SavePng(path, &error)) return true;
    Console::LogError("Screenshot not saved: " + error);
    return false;
}

}  // namespace Engine::Render
