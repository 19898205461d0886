// demogen: makes the demo layout's artwork in the run tree's Layouts/Demo folder: the loading screen, the
// cabinet with its lamps unlit and lit, the lamp layers and their maps, the reel bands, the display, digit,
// meter and prism pictures.
//
//   demogen RUN_TREE REGULAR_FONT.ttf BOLD_FONT.ttf
#include <chrono>
#include <cstdio>
#include <exception>

#include "band_art.h"
#include "cabinet_art.h"
#include "display_art.h"
#include "lamp_layers_art.h"
#include "loading_art.h"

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s RUN_TREE REGULAR_FONT BOLD_FONT\n", argv[0]);
        return 2;
    }
    const auto start = std::chrono::steady_clock::now();
    try {
        const artgen::Typeface regular(argv[2]), bold(argv[3]);
        artgen::ArtOutput out(argv[1], regular, bold);
        const std::string folder = "Layouts/Demo/";
        demogen::makeLoadingImages(out, folder);
        demogen::makeCabinetImages(out, folder);
        demogen::makeEmptyLampLayers(out, folder);
        demogen::makeReelBands(out, folder);
        demogen::makeAlphaDisplayImages(out, folder);
        demogen::makeDigitImages(out, folder);
        demogen::makeMeterNumbers(out, folder);
        demogen::makePrismImages(out, folder);
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        std::printf("demogen: %zu files under %s/%s in %.1f s\n", out.written().size(), argv[1],
                    folder.c_str(), seconds);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "demogen: %s\n", e.what());
        return 1;
    }
    return 0;
}
