// The editor's drawable objects: one button, text box, bitmap or outline per editor control, each bound to its
// state in EditorState, the pictures of the edit panel and the menu bar, and the pop-up menus' pictures.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "frontend/editor/editor_control_table.h"
#include "frontend/editor/editor_state.h"
#include "frontend/engine/bitmap.h"
#include "frontend/engine/menu_button.h"
#include "frontend/engine/menu_text_box.h"
#include "frontend/engine/outline_frame.h"
#include "frontend/engine/screen_context.h"

namespace platform {
class Window;
}

class EditorWidgets {
public:
    EditorWidgets(const ScreenContext& context, platform::Window* window, EditorState& editor);
    ~EditorWidgets();

    void SetScreenSize(float width, float height);

    // Makes the objects of one creation group, not yet loaded, each bound to its control's state.
    void CreateGroup(int group);
    // Loads control `index` of the editor control list with its image at its size.
    [[nodiscard]] bool InitializeControl(int index, const std::string& path, float width, float height);
    // An outline: the screen size, no place yet, its buffers.
    [[nodiscard]] bool InitializeOutline(int index);
    [[nodiscard]] bool InitializeBitmap(int bitmap, const std::string& path, float width, float height);
    [[nodiscard]] bool InitializeCoinsPopUp(const std::string& path);
    [[nodiscard]] bool InitializeLampsPopUp(const std::string& firstPath, const std::string& secondPath);
    // The image control's picture made again from a file read afresh (Bitmap::Reload); false, with the
    // picture it had, when the file cannot be loaded or the control is not an image.
    [[nodiscard]] bool ReloadImage(const ControlState& state, const std::string& path, float width,
                                   float height);

    // The object drawn for a control; null when the control is of another kind or not made.
    MenuButton* Button(const ControlState& state);
    MenuTextBox* Field(const ControlState& state);
    Bitmap* Image(const ControlState& state);
    OutlineFrame* Outline(const ControlState& state);
    // The control's object was made and its image loaded; one that was not is drawn as nothing.
    bool Loaded(const ControlState& state);
    Bitmap& EditorBitmapOf(EditorBitmap bitmap) { return bitmaps_[static_cast<size_t>(bitmap)]; }
    Bitmap& CoinsPopUpImage() { return coinsPopUp_; }
    Bitmap& LampsPopUpImage(int column) { return lampsPopUp_[column]; }

    // Releases every object.
    void Shutdown();

private:
    struct Widget {
        std::unique_ptr<MenuButton> button;
        std::unique_ptr<MenuTextBox> field;
        std::unique_ptr<Bitmap> image;
        std::unique_ptr<OutlineFrame> outline;
        bool loaded = false;
    };
    Widget* Of(const ControlState& state);
    template <class T>
    static T* Pick(Widget* widget, std::unique_ptr<T> Widget::*object)
    {
        return widget ? (widget->*object).get() : nullptr;
    }

    ScreenContext context_;
    platform::Window* window_;
    float screenWidth_ = 0, screenHeight_ = 0;
    std::vector<EditorControl> controls_;
    std::vector<Widget> widgets_;
    std::unordered_map<const ControlState*, size_t> indexOf_;
    std::array<Bitmap, static_cast<size_t>(EditorBitmap::Count)> bitmaps_;
    Bitmap coinsPopUp_;
    std::array<Bitmap, 2> lampsPopUp_;
};
