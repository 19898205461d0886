// Texture sampling chosen from the FILTERTYPE and FILTERMODIFIER settings.
#pragma once

#include <cstdint>

#include "platform/gl.h"

// Texture sampling from FILTERTYPE and FILTERMODIFIER: 0 point, 1 linear, 2 anisotropic. The comparison
// filters 3 and 4 mean nothing for colour textures and read as 1 and 2; 5 and above read as 1. Anisotropy
// applies to filter 2 only and is held to 1..min(16, the driver's maximum).
struct SamplerChoice {
    GLint minFilter;
    GLint magFilter;
    float anisotropy;  // 1 = off
};

SamplerChoice ChooseSampler(uint8_t filterType, uint8_t filterModifier, float driverMaxAnisotropy);

// A sampler object with wrap addressing and only the top mip level sampled; 0 on failure.
GLuint CreateSampler(uint8_t filterType, uint8_t filterModifier);
