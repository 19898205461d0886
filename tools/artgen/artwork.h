// The program's artwork: each function makes the files of one screen or one kind under the run tree.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "canvas.h"
#include "typeface.h"

namespace artgen {

// Where the artwork goes and the two faces it is lettered with.
class ArtOutput {
public:
    ArtOutput(std::string root, const Typeface& regular, const Typeface& bold)
        : regular(regular), bold(bold), root_(std::move(root))
    {
    }

    // Paths are relative to the run tree, e.g. "Components/Menu/General/cursor.png".
    void image(const std::string& relative, const Canvas& canvas);
    void text(const std::string& relative, const std::string& contents);
    // A file made elsewhere, written as it is.
    void file(const std::string& relative, const std::vector<uint8_t>& bytes);
    const std::vector<std::string>& written() const { return written_; }

    const Typeface& regular;
    const Typeface& bold;

private:
    std::string root_;
    std::vector<std::string> written_;
};

void makeFonts(ArtOutput& out);
void makeCursors(ArtOutput& out);
void makeMainMenu(ArtOutput& out);
void makeLayoutPicker(ArtOutput& out);
void makeIntroAndCredits(ArtOutput& out);
// Every image of the game screen and its editor (frontend/game/game_screen_images.h).
void makeGameScreenImages(ArtOutput& out);

}  // namespace artgen
