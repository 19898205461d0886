// What the editor asks of the drawing side when a picture file changes while the layout is open.
#pragma once

#include <string>

struct ControlState;

// Each makes its object again from the file at `path`, read afresh, at the picture's size (width x height
// pixels). False when the file cannot be loaded: the object then keeps the picture it showed.
class PictureReloads {
public:
    virtual ~PictureReloads() = default;

    // Layout picture `image` (layout_picture_names.h).
    [[nodiscard]] virtual bool ReloadLayoutImage(int image, const std::string& path, float width,
                                                 float height) = 0;
    // The picture of the editor control whose state is `control` (an image control).
    [[nodiscard]] virtual bool ReloadControlImage(const ControlState& control, const std::string& path,
                                                  float width, float height) = 0;
};
