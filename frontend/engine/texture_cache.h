// Image files loaded once each: every bitmap, button, text and font showing the same file shares its texture.
#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>

#include "frontend/engine/texture.h"

// Keyed by the path as given. A texture lives as long as one of its users holds it and is freed with the last;
// the next user of the file loads it again. Failed loads are not remembered.
class TextureCache {
public:
    // The texture of an image file; null when the file cannot be loaded.
    std::shared_ptr<const Texture> Acquire(const std::string& path);
    // The file read again, for a file rewritten while its old texture is still in use: later users of the path
    // get the new texture, while those holding the old one keep it. Null, with the cache as it was, when the
    // file cannot be loaded.
    std::shared_ptr<const Texture> Reload(const std::string& path);
    // How many textures are alive.
    size_t LiveCount();

private:
    void DropExpired();

    std::map<std::string, std::weak_ptr<const Texture>> textures_;
};

// The program's one cache (window thread only).
TextureCache& SharedTextures();
