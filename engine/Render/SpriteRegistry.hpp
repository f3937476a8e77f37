#pragma once
// Sprites by key, in the order they were added. The app's sprites live in
// Main(); the asset catalog takes this role over once it exists.
#include <memory>
#include <string>
#include <vector>

#include "engine/Core/OrderedMap.hpp"
#include "engine/Render/Sprite.hpp"

namespace Engine::Render {

class SpriteRegistry {
public:
    static SpriteRegistry& Main();

    // Throws ArgumentNullException for a null sprite and DuplicateKeyException
    // for a key already present.
    void Add(const std::string& key, std::shared_ptr<Sprite> sprite);
    // Adds or replaces.
    void Set(const std::string& key, std::shared_ptr<Sprite> sprite);
    // Decodes a PNG file into a sprite over the whole picture and adds it under
    // key. A missing or broken file logs an error and returns null.
    std::shared_ptr<Sprite> LoadPng(const std::string& key, const std::string& path,
                                    PointF pivot = {0.5f, 0.5f});
    // Adds a vector-shape sprite of the given native size.
    std::shared_ptr<Sprite> AddShape(const std::string& key, const ShapeStyle& style, float width,
                                     float height, PointF pivot = {0.5f, 0.5f});

    // Throws KeyNotFoundException for an unknown key.
    std::shared_ptr<Sprite> Get(const std::string& key) const;
    // Null for an unknown key.
    std::shared_ptr<Sprite> Find(const std::string& key) const;
    bool Contains(const std::string& key) const;
    bool Remove(const std::string& key);
    std::vector<std::string> Keys() const;
    std::size_t Count() const;
    void Clear();

private:
    OrderedMap<std::string, std::shared_ptr<Sprite>> sprites_;
};

}  // namespace Engine::Render
