// artgen: makes the front end's own artwork (fonts, cursors, menu, picker, intro and credits pictures,
// the game screen's and its editor's images) under a run tree.
//
//   artgen RUN_TREE REGULAR_FONT.ttf BOLD_FONT.ttf
#include <cstdio>
#include <exception>

#include <FreeImage.h>

#include "artwork.h"

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s RUN_TREE REGULAR_FONT BOLD_FONT\n", argv[0]);
        return 2;
    }
    FreeImage_Initialise(FALSE);
    int status = 0;
    try {
        const artgen::Typeface regular(argv[2]), bold(argv[3]);
        artgen::ArtOutput out(argv[1], regular, bold);
        artgen::makeFonts(out);
        artgen::makeCursors(out);
        artgen::makeMainMenu(out);
        artgen::makeLayoutPicker(out);
        artgen::makeIntroAndCredits(out);
        artgen::makeGameScreenImages(out);
        std::printf("artgen: %zu files under %s\n", out.written().size(), argv[1]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "artgen: %s\n", e.what());
        status = 1;
    }
    FreeImage_DeInitialise();
    return status;
}
