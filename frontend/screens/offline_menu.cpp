/*
 * Lists the layouts found under kLayoutsRoot as a table of kRows rows by kLayoutColumns columns,
 * with header buttons, scroll buttons and a back button. Initialize creates every picture and
 * button, then scans the catalog and sorts it by column 0. Each Frame handles scrolling, the back
 * button, a header click that re-sorts, the row texts for the current page, row highlighting, and
 * a row click that asks gfx to open the chosen layout. scrollPosition_ is the catalog position
 * shown in the first row, and chosenPosition_ is the one picked.
 */
#include "frontend/screens/offline_menu.h"

#include <algorithm>

#include "frontend/engine/render_device.h"
#include "frontend/screens/gfx_management.h"
#include "frontend/screens/screen_drawing.h"
#include "frontend/screens/screen_state.h"
#include "frontend/screens/scroll_paging.h"
#include "platform/message_box.h"

namespace {

const char kLayoutsRoot[] = "../Layouts/";
const char kImages[] = "../Components/Menu/Offline Layout Menu/";
// These are the left edges of the columns as fractions of the screen width, 0.2 apart.
const float kColumnX[kLayoutColumns] = {0.002f, 0.202f, 0.402f, 0.602f, 0.802f};

std::string Image(const char* name)
{
    return std::string(kImages) + name;
}

}  // namespace

bool OfflineMenuClass::Initialize(platform::Window* window, float screenWidth, float screenHeight)
{
    window_ = window;
    screenWidth_ = screenWidth;
    screenHeight_ = screenHeight;
    const DesignScale scale(screenWidth, screenHeight);
    scaleX_ = scale.x;
    scaleY_ = scale.y;
    const float w = screenWidth, h = screenHeight;
    // Small objects are 128 design units on each axis, scaled to the screen.
    const float small = 128 * scaleX_, smallHeight = 128 * scaleY_;
    // Any failed creation stops Initialize with false and leaves the later objects uncreated.
    if (!CreateImage(background_, window, w, h, Image("Background2.dds").c_str(), w, h,
                     "Could not initialize the background object.") ||
        !CreateImage(logo_, window, w, h, Image("ZelkoMenuLogo.dds").c_str(), small, smallHeight,
                     "Could not initialize the logo object.") ||
        !CreateButton(scrollDown_, context_, window, 0.5f * w, 0.9f * h, small, smallHeight, w, h,
                      Image("ScrollDown.dds").c_str(),
                      "Could not initialize the scroll down button object.") ||
        !CreateButton(scrollUp_, context_, window, 0.4f * w, 0.9f * h, small, smallHeight, w, h,
                      Image("ScrollUp.dds").c_str(), "Could not initialize the scroll up button object.") ||
        !CreateButton(back_, context_, window, 0.025f * w, 0.9f * h, small, smallHeight, w, h,
                      Image("Back.dds").c_str(), "Could not initialize the back button object."))
        return false;
    // Headers sit at 1% of the height, and row r sits at (0.085 + 0.075 r) of it, so row 2 is at
    // 0.235 h.
    const float cellWidth = 512 * scaleX_, cellHeight = 128 * scaleY_;
    for (int c = 0; c < kLayoutColumns; ++c) {
        const std::string file = Image(("OfflineMenu" + std::to_string(c + 1) + ".dds").c_str());
        const std::string failure = "Could not initialize the menu button " + std::to_string(c) + " object.";
        if (!CreateButton(headers_[c], context_, window, kColumnX[c] * w, 0.01f * h, cellWidth, cellHeight, w,
                          h, file.c_str(), failure.c_str()))
            return false;
    }
    for (int r = 0; r < kRows; ++r) {
        // All cells of a row share one failure text, numbered by the row only.
        const std::string failure = "Could not initialize the menu button " + std::to_string(r) + " object.";
        for (int c = 0; c < kLayoutColumns; ++c)
            if (!CreateButton(rows_[r][c], context_, window, kColumnX[c] * w, (0.085f + 0.075f * r) * h,
                              cellWidth, cellHeight, w, h, Image("ButtonPlain.dds").c_str(), failure.c_str()))
                return false;
    }
    // A failed scan is reported, but the screen still opens with what the catalog holds.
    if (!catalog_.Scan(kLayoutsRoot)) platform::ShowMessageBox(window, "Error", "Could not load Layout File");
    catalog_.SortBy(0);
    return true;
}

int OfflineMenuClass::Frame(float)
{
    // Scrolling is handled before the back button, so a scroll click still moves the page in a
    // frame that leaves.
    UpdateScrollButtons();
    back_.UpdateMouseState();
    // Back returns at once, so no sort or row click is handled in the same frame.
    if (back_.WasClicked()) {
        context_.gfx->SetState(screen_state::kMainMenu);
        return frame_result::kGoOn;
    }
    for (MenuButton& header : headers_) header.UpdateMouseState();
    // Only the first clicked header re-sorts, by its column index.
    for (int c = 0; c < kLayoutColumns; ++c) {
        if (headers_[c].WasClicked()) {
            catalog_.SortBy(c);
            break;
        }
    }
    // A row whose text could not be written keeps the one it had; the list itself is unchanged.
    (void)UpdateRowTexts();
    UpdateRows();
    for (int r = 0; r < kRows; ++r) {
        for (MenuButton& cell : rows_[r]) {
            if (!cell.WasClicked()) continue;
            // A click on a row past the catalog's end is ignored; with scrollPosition_ 20, row 3
            // chooses position 23.
            if (scrollPosition_ + r < catalog_.Count()) {
                chosenPosition_ = scrollPosition_ + r;
                // Asked inside this Frame, the switch waits for its end and is reported there if it fails.
                (void)context_.gfx->OpenLayout(GetSelectedFolder(), GetSelectedFile());
                return frame_result::kGoOn;
            }
        }
    }
    // This value is returned when no layout was chosen.
    return 1;
}

void OfflineMenuClass::UpdateScrollButtons()
{
    scrollDown_.UpdateMouseState();
    scrollUp_.UpdateMouseState();
    uint8_t down = scrollDown_.GetMouseState();
    uint8_t up = scrollUp_.GetMouseState();
    // Both button states go to the paging helper and are written back afterwards. With no scroll
    // click the function returns before writing them.
    if (scrollDown_.WasClicked())
        ScrollDown(scrollPosition_, down, up, catalog_.Count());
    else if (scrollUp_.WasClicked())
        ScrollUp(scrollPosition_, down, up, catalog_.Count());
    else
        return;
    scrollDown_.SetMouseState(down);
    scrollUp_.SetMouseState(up);
}

bool OfflineMenuClass::UpdateRowTexts()
{
    const float white[3] = {1, 1, 1};
    DeviceContext* deviceContext = context_.renderDevice->GetDeviceContext();
    for (int r = 0; r < kRows; ++r) {
        const bool shown = scrollPosition_ + r < catalog_.Count();
        for (int c = 0; c < kLayoutColumns; ++c) {
            MenuButton& cell = rows_[r][c];
            // Rows past the last layout are emptied rather than left showing an earlier page.
            const std::string text =
                shown ? ColumnText(catalog_.Ordered(scrollPosition_ + r), c) : std::string();
            // The text is cut to kMaxTextLength and placed 15 right of and 5 below the cell's
            // corner. The first failing cell stops the pass and leaves the later cells unchanged.
            if (!cell.GetText()->SetText(text.substr(0, kMaxTextLength).c_str(), deviceContext, white,
                                         cell.X() + 15, cell.Y() + 5, 470, 128, 1))
                return false;
        }
    }
    return true;
}

void OfflineMenuClass::UpdateRows()
{
    for (auto& row : rows_) {
        uint8_t highest = 0;
        for (MenuButton& cell : row) {
            cell.UpdateMouseState();
            // Mouse states are compared as numbers, and the highest in the row goes to every cell
            // of it.
            highest = std::max(highest, cell.GetMouseState());
        }
        for (MenuButton& cell : row) cell.SetMouseState(highest);  // a row highlights and presses as one
    }
}

bool OfflineMenuClass::Render(DeviceContext* context)
{
    context_.renderDevice->TurnOnAlphaBlending();
    context_.renderDevice->TurnZBufferOff();
    // Drawing stops at the first failure and returns false. The logo sits at 2432 x 1472 design
    // units.
    if (!DrawImage(context_, context, background_, 0, 0, screenWidth_, screenHeight_) ||
        !DrawImage(context_, context, logo_, 2432 * scaleX_, 1472 * scaleY_, 128 * scaleX_, 128 * scaleY_))
        return false;
    const float labelColour[4] = {0, 0, 0, 1};
    for (MenuButton* button : {&back_, &scrollUp_, &scrollDown_})
        if (!button->Render(context, labelColour)) return false;
    for (MenuButton& header : headers_)
        if (!header.Render(context, labelColour)) return false;
    for (auto& row : rows_)
        for (MenuButton& cell : row)
            if (!cell.Render(context, labelColour)) return false;
    return true;
}

void OfflineMenuClass::Shutdown()
{
    background_.Shutdown();
    logo_.Shutdown();
    for (MenuButton* button : {&back_, &scrollUp_, &scrollDown_}) button->Shutdown();
    for (MenuButton& header : headers_) header.Shutdown();
    for (auto& row : rows_)
        for (MenuButton& cell : row) cell.Shutdown();
}

std::string OfflineMenuClass::GetSelectedFolder() const
{
    // Both getters give empty strings when chosenPosition_ is at or past the catalog's end, as
    // with an empty catalog.
    return chosenPosition_ < catalog_.Count() ? catalog_.Ordered(chosenPosition_).folder : std::string();
}

std::string OfflineMenuClass::GetSelectedFile() const
{
    return chosenPosition_ < catalog_.Count() ? catalog_.Ordered(chosenPosition_).file : std::string();
}
