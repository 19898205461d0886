// The layout picker screen (state 3).
#pragma once

#include <cstdint>
#include <string>

#include "frontend/engine/bitmap.h"
#include "frontend/engine/menu_button.h"
#include "frontend/engine/screen_context.h"
#include "frontend/screens/layout_catalog.h"
#include "frontend/screens/screen.h"
#include "frontend/screens/scroll_paging.h"

// The layout picker: every layout under "../Layouts/" in a table of five columns and ten rows, sorted by a
// column, paged by ten; choosing a row opens the layout in the game screen, the back button returns to the
// main menu.
class OfflineMenuClass : public Screen {
public:
    static constexpr int kRows = kPageRows;

    explicit OfflineMenuClass(const ScreenContext& context) : context_(context) {}

    [[nodiscard]] bool Initialize(platform::Window* window, float screenWidth, float screenHeight) override;
    int Frame(float frameTimeMs) override;
    [[nodiscard]] bool Render(DeviceContext* context) override;
    void Shutdown() override;

    // The chosen layout's folder and .mlf file name.
    std::string GetSelectedFolder() const;
    std::string GetSelectedFile() const;

    // The text a table cell shows now.
    const char* CellText(int row, int column) { return rows_[row][column].GetText()->GetText(); }
    uint32_t ScrollPosition() const { return scrollPosition_; }

private:
    void UpdateScrollButtons();
    [[nodiscard]] bool UpdateRowTexts();
    void UpdateRows();

    ScreenContext context_;
    platform::Window* window_ = nullptr;
    Bitmap background_, logo_;
    MenuButton headers_[kLayoutColumns];
    MenuButton rows_[kRows][kLayoutColumns];
    MenuButton scrollDown_, scrollUp_, back_;
    LayoutCatalog catalog_;
    uint32_t scrollPosition_ = 0;
    uint32_t chosenPosition_ = 0;
    float scaleX_ = 1, scaleY_ = 1;
    float screenWidth_ = 0, screenHeight_ = 0;
};
