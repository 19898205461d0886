/*
 * Keeps one Widget slot per editor control, in the order of the control list built from
 * EditorState, plus fixed panel bitmaps and pop-up pictures. The constructor maps each control's
 * state address to its slot; CreateGroup then makes each group's objects by control kind, and the
 * Initialize calls load them and set the slot's loaded flag. Lookups by state go through that map,
 * so only states of the EditorState given at construction resolve. Shutdown releases every object
 * and clears the slots, and runs again from the destructor.
 */
#include "frontend/render/editor_widgets.h"

namespace {

// Passed as the label font to each button's Initialize.
constexpr uint32_t kLabelFont = 1;

}  // namespace

EditorWidgets::EditorWidgets(const ScreenContext& context, platform::Window* window, EditorState& editor)
    : context_(context),
      window_(window),
      controls_(ListEditorControls(editor.controls)),
      widgets_(controls_.size())
{
    // Keyed by the address of each ControlState; two controls bound to the same state would leave
    // only the later index in the map.
    for (size_t index = 0; index < controls_.size(); ++index) indexOf_[controls_[index].state] = index;
}

EditorWidgets::~EditorWidgets()
{
    Shutdown();
}

void EditorWidgets::SetScreenSize(float width, float height)
{
    screenWidth_ = width;
    screenHeight_ = height;
}

void EditorWidgets::CreateGroup(int group)
{
    for (size_t index = 0; index < controls_.size(); ++index) {
        const EditorControl& control = controls_[index];
        // Only this group's slots are touched; slots of other groups keep whatever they hold.
        if (control.group != group) continue;
        Widget& widget = widgets_[index];
        // A slot gets one object, chosen by the control's kind; images and outlines are not bound
        // to a state.
        switch (control.look.kind) {
            case ControlKind::Button:
                widget.button = std::make_unique<MenuButton>();
                widget.button->context = context_;
                widget.button->BindState(control.state);
                break;
            case ControlKind::Field:
                widget.field = std::make_unique<MenuTextBox>();
                widget.field->context = context_;
                widget.field->BindState(control.state);
                break;
            case ControlKind::Image:
                widget.image = std::make_unique<Bitmap>();
                break;
            case ControlKind::Outline:
                widget.outline = std::make_unique<OutlineFrame>();
                break;
        }
    }
}

bool EditorWidgets::InitializeControl(int index, const std::string& path, float width, float height)
{
    // at() throws std::out_of_range for an index outside the control list. The object CreateGroup
    // made picks the loader; an outline or a slot not yet created loads nothing and returns its
    // loaded flag as it stands.
    const EditorControl& control = controls_.at(index);
    Widget& widget = widgets_.at(index);
    const char* file = path.c_str();
    if (widget.button)
        widget.loaded = widget.button->Initialize(window_, 0, 0, width, height, screenWidth_, screenHeight_,
                                                  file, kLabelFont, control.look.frames);
    else if (widget.field)
        widget.loaded =
            widget.field->Initialize(window_, 0, 0, width, height, screenWidth_, screenHeight_, file);
    else if (widget.image)
        widget.loaded = widget.image->Initialize(screenWidth_, screenHeight_, file, width, height);
    return widget.loaded;
}

bool EditorWidgets::InitializeOutline(int index)
{
    Widget& widget = widgets_.at(index);
    OutlineFrame* outline = widget.outline.get();
    if (outline == nullptr) return false;
    outline->screenWidth = screenWidth_;
    outline->screenHeight = screenHeight_;
    // Starts off at (-1, -1) with a 1 x 1 size, holding the screen size and the context's input.
    outline->x = outline->y = -1;
    outline->width = outline->height = 1;
    outline->input = context_.input;
    widget.loaded = outline->InitializeBuffers();
    return widget.loaded;
}

bool EditorWidgets::InitializeBitmap(int bitmap, const std::string& path, float width, float height)
{
    return bitmaps_.at(bitmap).Initialize(screenWidth_, screenHeight_, path.c_str(), width, height);
}

bool EditorWidgets::InitializeCoinsPopUp(const std::string& path)
{
    // The pop-up's size comes from the game-screen image table, not from the caller.
    const GameScreenImageFile& image = GameScreenImageOf(kCoinsPopUpImage);
    return coinsPopUp_.Initialize(screenWidth_, screenHeight_, path.c_str(), static_cast<float>(image.width),
                                  static_cast<float>(image.height));
}

bool EditorWidgets::InitializeLampsPopUp(const std::string& firstPath, const std::string& secondPath)
{
    const std::string* paths[2] = {&firstPath, &secondPath};
    // Stops at the first column that fails; a column loaded before it stays loaded.
    for (int column = 0; column < 2; ++column) {
        const GameScreenImageFile& image = GameScreenImageOf(kLampsPopUpImages[column]);
        if (!lampsPopUp_[column].Initialize(screenWidth_, screenHeight_, paths[column]->c_str(),
                                            static_cast<float>(image.width),
                                            static_cast<float>(image.height)))
            return false;
    }
    return true;
}

bool EditorWidgets::ReloadImage(const ControlState& state, const std::string& path, float width, float height)
{
    Widget* widget = Of(state);
    // Only a slot holding an image is reloaded; loaded is set only on success, so a failed reload
    // leaves the flag unchanged.
    if (widget == nullptr || !widget->image ||
        !widget->image->Reload(screenWidth_, screenHeight_, path.c_str(), width, height))
        return false;
    widget->loaded = true;
    return true;
}

EditorWidgets::Widget* EditorWidgets::Of(const ControlState& state)
{
    const auto found = indexOf_.find(&state);
    // Null for a state that is not one of the mapped controls.
    return found == indexOf_.end() ? nullptr : &widgets_[found->second];
}

MenuButton* EditorWidgets::Button(const ControlState& state)
{
    return Pick(Of(state), &Widget::button);
}

MenuTextBox* EditorWidgets::Field(const ControlState& state)
{
    return Pick(Of(state), &Widget::field);
}

Bitmap* EditorWidgets::Image(const ControlState& state)
{
    return Pick(Of(state), &Widget::image);
}

OutlineFrame* EditorWidgets::Outline(const ControlState& state)
{
    return Pick(Of(state), &Widget::outline);
}

bool EditorWidgets::Loaded(const ControlState& state)
{
    const Widget* widget = Of(state);
    return widget != nullptr && widget->loaded;
}

void EditorWidgets::Shutdown()
{
    for (Widget& widget : widgets_) {
        if (widget.button) widget.button->Shutdown();
        if (widget.field) widget.field->Shutdown();
        if (widget.image) widget.image->Shutdown();
        if (widget.outline) widget.outline->Shutdown();
        // Resetting the slot frees its objects and clears loaded, so a second Shutdown, as from
        // the destructor, finds no slot object to release.
        widget = Widget{};
    }
    for (Bitmap& bitmap : bitmaps_) bitmap.Shutdown();
    coinsPopUp_.Shutdown();
    for (Bitmap& bitmap : lampsPopUp_) bitmap.Shutdown();
}
