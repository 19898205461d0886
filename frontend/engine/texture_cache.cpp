#include "frontend/engine/texture_cache.h"

std::shared_ptr<const Texture> TextureCache::Acquire(const std::string& path)
{
    if (std::shared_ptr<const Texture> texture = textures_[path].lock()) return texture;
    DropExpired();
    auto texture = std::make_shared<Texture>();
    if (!texture->LoadFromFile(path)) return nullptr;
    textures_[path] = texture;
    return texture;
}

size_t TextureCache::LiveCount()
{
    DropExpired();
    return textures_.size();
}

void TextureCache::DropExpired()
{
    std::erase_if(textures_, [](const auto& entry) { return entry.second.expired(); });
}

TextureCache& SharedTextures()
{
    static TextureCache cache;
    return cache;
}
