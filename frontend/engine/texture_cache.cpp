/*
 * Acquire returns a texture that some user still holds for the path, and otherwise loads it
 * through Reload. The entries are weak, so an entry outlives its texture until DropExpired sweeps
 * it on the next load or count.
 */
#include "frontend/engine/texture_cache.h"

std::shared_ptr<const Texture> TextureCache::Acquire(const std::string& path)
{
    const auto found = textures_.find(path);
    if (found != textures_.end())
        if (std::shared_ptr<const Texture> texture = found->second.lock()) return texture;
    return Reload(path);
}

std::shared_ptr<const Texture> TextureCache::Reload(const std::string& path)
{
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
