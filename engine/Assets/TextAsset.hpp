#pragma once
// A text asset: the whole text of a file (a CSV table, a plain text), with the
// file's name without its extension.
#include <string>

namespace Engine::Assets {

class TextAsset {
public:
    TextAsset(std::string name, std::string text) : name_(std::move(name)), text_(std::move(text)) {}

    const std::string& Name() const { return name_; }
    const std::string& Text() const { return text_; }

private:
    std::string name_;
    std::string text_;
};

}  // namespace Engine::Assets
