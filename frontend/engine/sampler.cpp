/*
 * Maps the filter settings to GL sampler parameters. ChooseSampler depends only on the settings
 * and the driver's anisotropy limit. CreateSampler queries that limit, builds a sampler object
 * from the choice and deletes it if GL reports an error.
 */
#include "frontend/engine/sampler.h"

#include <algorithm>

SamplerChoice ChooseSampler(uint8_t filterType, uint8_t filterModifier, float driverMaxAnisotropy)
{
    // Filter types 2 and 4 become 2 and 0 stays 0. Every other value becomes 1, so 3 and values
    // from 5 up fall back to linear.
    const uint8_t effective = filterType == 0 ? 0 : (filterType == 2 || filterType == 4) ? 2 : 1;
    if (effective == 0) return {GL_NEAREST, GL_NEAREST, 1.0f};
    if (effective == 1) return {GL_LINEAR, GL_LINEAR, 1.0f};
    // The outer max keeps the limit at least 1, so clamp's bounds stay ordered. For example,
    // modifier 8 with a driver maximum of 4 gives 4, and modifier 0 gives 1.
    const float limit = std::max(1.0f, std::min(16.0f, driverMaxAnisotropy));
    return {GL_LINEAR, GL_LINEAR, std::clamp(static_cast<float>(filterModifier), 1.0f, limit)};
}

GLuint CreateSampler(uint8_t filterType, uint8_t filterModifier)
{
    float driverMax = 1.0f;
    const bool anisotropic = platform::HasGLExtension("GL_ARB_texture_filter_anisotropic") ||
                             platform::HasGLExtension("GL_EXT_texture_filter_anisotropic");
    // Without either extension driverMax stays 1, which gives anisotropy 1.
    if (anisotropic) glGetFloatv(GL_MAX_TEXTURE_MAX_ANISOTROPY, &driverMax);
    const SamplerChoice choice = ChooseSampler(filterType, filterModifier, driverMax);

    GLuint sampler = 0;
    glGenSamplers(1, &sampler);
    if (sampler == 0) return 0;
    glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, choice.minFilter);
    glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, choice.magFilter);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, GL_REPEAT);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_R, GL_REPEAT);
    glSamplerParameterf(sampler, GL_TEXTURE_LOD_BIAS, 0.0f);
    glSamplerParameterf(sampler, GL_TEXTURE_MIN_LOD, 0.0f);
    glSamplerParameterf(sampler, GL_TEXTURE_MAX_LOD, 0.0f);
    if (anisotropic) glSamplerParameterf(sampler, GL_TEXTURE_MAX_ANISOTROPY, choice.anisotropy);
    if (glGetError() != GL_NO_ERROR) {
        glDeleteSamplers(1, &sampler);
        return 0;
    }
    return sampler;
}
