// The demo layout's loading screen: LoadBack.png with a clear slot for the bar, and LoadBar.png.
#pragma once

#include "artwork.h"

namespace demogen {

void makeLoadingImages(artgen::ArtOutput& out, const std::string& folder);

}  // namespace demogen
