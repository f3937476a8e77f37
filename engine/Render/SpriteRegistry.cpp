/*
 * Keeps shared sprites under string keys, with null sprites refused on the way in. Lookups hand
 * out shared pointers, so a sprite someone still holds outlives its removal from the registry. The
 * two loaders differ on a taken key: LoadPng stores through Set and replaces the entry, while
 * AddShape stores through Add and throws.
 */
#include "engine/Render/SpriteRegistry.hpp"

#include "engine/Console/Console.hpp"
#include "engine/Core/Errors.hpp"

namespace Engine::Render {

SpriteRegistry& SpriteRegistry::Main() {
    // Constructed on the first call and shared by all later ones.
    static SpriteRegistry registry;
    return registry;
}

void SpriteRegistry::Add(const std::string& key, std::shared_ptr<Sprite> sprite) {
    if (!sprite) throw ArgumentNullException("Value cannot be null. (Parameter 'sprite')");
    // Tested before the map is touched, so a refused duplicate leaves the existing sprite in
    // place.
    if (sprites_.ContainsKey(key))
        throw DuplicateKeyException("An item with the same key has already been added. Key: " + key);
    sprites_.Add(key, std::move(sprite));
}

void SpriteRegistry::Set(const std::string& key, std::shared_ptr<Sprite> sprite) {
    if (!sprite) throw ArgumentNullException("Value cannot be null. (Parameter 'sprite')");
    sprites_.Set(key, std::move(sprite));
}

std::shared_ptr<Sprite> SpriteRegistry::LoadPng(const std::string& key, const std::string& path,
                                                PointF pivot) {
    std::string error;
    auto texture = Texture::FromFile(path, &error);
    // Returning before Set means a failed reload keeps whatever sprite the key already had.
    if (!texture) {
        Console::LogError("Sprite '" + key + "' not loaded: " + error);
        return nullptr;
    }
    auto sprite = Sprite::Create(
        texture, {0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())}, pivot);
    // Replaces the texture's name, which Create had copied, with the key.
    sprite->SetName(key);
    Set(key, sprite);
    return sprite;
}

std::shared_ptr<Sprite> SpriteRegistry::AddShape(const std::string& key, const ShapeStyle& style, float width,
                                                 float height, PointF pivot) {
    auto sprite = Sprite::CreateShape(style, width, height, pivot);
    sprite->SetName(key);
    Add(key, sprite);
    return sprite;
}

std::shared_ptr<Sprite> SpriteRegistry::Get(const std::string& key) const {
    // Find yields a pointer to the stored shared pointer, null when the key is absent; it is
    // dereferenced only after that test.
    const auto* found = sprites_.Find(key);
    if (!found) throw KeyNotFoundException("The given key '" + key + "' was not present in the dictionary.");
    return *found;
}

std::shared_ptr<Sprite> SpriteRegistry::Find(const std::string& key) const {
    const auto* found = sprites_.Find(key);
    return found ? *found : nullptr;
}

bool SpriteRegistry::Contains(const std::string& key) const {
    return sprites_.ContainsKey(key);
}
bool SpriteRegistry::Remove(const std::string& key) {
    return sprites_.Remove(key);
}
std::vector<std::string> SpriteRegistry::Keys() const {
    return sprites_.Keys();
}
std::size_t SpriteRegistry::Count() const {
    return sprites_.Count();
}
void SpriteRegistry::Clear() {
    sprites_.Clear();
}

}  // namespace Engine::Render
