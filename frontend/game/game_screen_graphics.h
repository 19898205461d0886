// What the game screen asks of its drawing side while a layout opens and while it runs.
#pragma once

#include <string>

#include "frontend/game/layout_picture_names.h"
#include "frontend/game/picture_reloads.h"

class TechClass;

// Layout pictures by index: 0 .. kLayoutImageCount - 1 (layout_picture_names.h), then the loading screen's two.
namespace layout_image {
constexpr int kLoadBack = kLayoutImageCount;
constexpr int kLoadBar = kLayoutImageCount + 1;
}  // namespace layout_image

// The GL objects of the game screen (render/), faked in tests. The game screen decides what is loaded from
// where, measures each picture and reports failures; this side only makes, draws and releases. Each
// Initialize... gives false when its object could not be made; the object then draws nothing. The editor's
// pictures are made again through PictureReloads.
class GameScreenGraphics : public PictureReloads {
public:
    virtual ~GameScreenGraphics() = default;

    // The loading screen's stage line.
    [[nodiscard]] virtual bool InitializeLoadingText() = 0;
    // Draws and presents one loading frame with the bar at `progress` and the current stage, without waiting
    // for the display.
    virtual void DrawLoadingFrame(int progress) = 0;

    [[nodiscard]] virtual bool InitializeLayoutImage(int image, const std::string& path, float width,
                                                     float height) = 0;
    [[nodiscard]] virtual bool InitializeLampsFrame() = 0;
    [[nodiscard]] virtual bool InitializeLampsCrosshair() = 0;
    [[nodiscard]] virtual bool InitializeMeters(const std::string& path, float width, float height) = 0;

    // The editor's objects, by creation group (1 .. 28) and by index into its control list (editor/).
    virtual void CreateEditorGroup(int group) = 0;
    [[nodiscard]] virtual bool InitializeEditorControl(int index, const std::string& path, float width,
                                                       float height) = 0;
    [[nodiscard]] virtual bool InitializeOutline(int index) = 0;
    // The panel's and the menu bar's pictures, by EditorBitmap.
    [[nodiscard]] virtual bool InitializeEditorBitmap(int bitmap, const std::string& path, float width,
                                                      float height) = 0;
    [[nodiscard]] virtual bool InitializeCoinsPopUp(const std::string& path) = 0;
    [[nodiscard]] virtual bool InitializeLampsPopUp(const std::string& firstPath,
                                                    const std::string& secondPath) = 0;

    // One frame of the running game; false when a draw that counts failed.
    [[nodiscard]] virtual bool Render(TechClass& tech) = 0;
    // Releases every object made; safe after a partial opening and twice.
    virtual void Shutdown() = 0;
};
