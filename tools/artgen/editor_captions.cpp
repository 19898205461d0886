/*
 * Builds the edit panel's caption lists for each page and paints them onto panel images. Shared
 * row groups (item, value, colour, number, shader, lamp and device rows) are concatenated in order
 * into a Captions vector, and each tab and kind picks its groups. kindPageCaptions starts from the
 * item row, adds the value rows for tabs 0 to 3, then hands off to a per-tab page function; kinds
 * without a page add nothing. All positions are panel pixels, so paintCaptions subtracts the
 * image's own origin, places each caption by its Place, and keeps it horizontally inside the
 * image.
 */
#include "editor_captions.h"

#include <algorithm>
#include <string>

#include "style.h"

namespace artgen {

namespace {

// The pixel size passed to measure, capHeight and draw alike, so the measured width matches the
// drawn text.
constexpr int captionSize = 11;
// Used only to centre Left and Right captions vertically on their control's row.
constexpr int rowHeight = 24;

void append(Captions& to, const Captions& more)
{
    // Adds the new captions after the existing ones, so the earlier groups keep their place in the
    // list.
    to.insert(to.end(), more.begin(), more.end());
}

// The item number row and the shown tick of every page of tabs 0 to 4.
const Captions itemRow = {{"Item", 81, 260, 76}};
// A single Caption rather than a list, so the pages can put it first in their own brace lists.
const Caption shown = {"Shown", 267, 260, 20};
// The x, y, w and h rows, at their place on tabs 0 to 4.
const Captions valueRows = {
    {"X", 81, 302, 87}, {"Y", 200, 302, 87}, {"Width", 81, 344, 87}, {"Height", 200, 344, 87}};

Captions colourRow(int y)
{
    // Three boxes 30 wide, about 60 apart, starting at x 81.
    return {{"Red", 81, y, 30}, {"Green", 141, y, 30}, {"Blue", 200, y, 30}};
}

// A row of two decimal number boxes, 100 wide, at x 55 and 200.
Captions numberRow(const char* left, const char* right, int y)
{
    return {{left, 55, y, 100}, {right, 200, y, 100}};
}

// The four shader values, on two rows from y: [2] and [3], then [0] and [1].
Captions shaderRows(int y)
{
    // With y 512 this gives Shader 2 and 3 at 512, then Shader 0 and 1 at 554, one 42-pixel row
    // further down.
    Captions c = numberRow("Shader 2", "Shader 3", y);
    append(c, numberRow("Shader 0", "Shader 1", y + 42));
    return c;
}

const Caption lampImage = {"Lamp image", 81, 386, 76};

// Lamps, always-lit lamps and coin lamps share the image, colour, light centre and shader value rows.
Captions lampRows()
{
    // The layout fills the rows at 386 (image), 428 (colour), 470 (light centre), 512 and 554
    // (shaders), so kinds that add more start at 596.
    Captions c = {shown, lampImage};
    append(c, colourRow(428));
    append(c, numberRow("Light X", "Light Y", 470));
    append(c, shaderRows(512));
    return c;
}

Captions lampsPage(int kind)
{
    switch (kind) {
        case 0: {
            Captions c = lampRows();
            // Tick-box captions stand to the right of their box; the switch and key code numbers
            // stand to the left of theirs.
            append(c, {{"Button", 81, 596, 20, Place::Right},
                       {"Switch", 200, 596, 30, Place::Left},
                       {"Key", 81, 638, 20, Place::Right},
                       {"Key code", 200, 638, 30, Place::Left}});
            return c;
        }
        case 1: {
            Captions c = lampRows();
            c.push_back({"Option", 81, 596, 106});
            return c;
        }
        // A second end row pushes the shader values one row lower, to 554 and 596.
        case 2: {
            Captions c = {shown, lampImage};
            append(c, colourRow(428));
            append(c, numberRow("End 1 X", "End 1 Y", 470));
            append(c, numberRow("End 2 X", "End 2 Y", 512));
            append(c, shaderRows(554));
            return c;
        }
        // Only two lamp numbers and a flag; no image, colour or shader rows.
        case 3:
            return {shown,
                    {"Lamp A", 81, 386, 30},
                    {"Lamp B", 200, 386, 30},
                    {"Flag", 81, 428, 20, Place::Right}};
        // Kind 4 and any other kind number get the lamp rows plus a key row.
        default: {
            Captions c = lampRows();
            append(c, {{"Key", 81, 596, 20, Place::Right}, {"Key code", 200, 596, 30, Place::Left}});
            return c;
        }
    }
}

Captions ledsPage(int kind)
{
    if (kind == 0) {
        Captions c = {shown};
        append(c, colourRow(386));
        // "Glass" and "Top" share the control at (81, 470): one names the row on the left, the
        // other names the first box from above.
        append(c, {{"Glass level", 81, 428, 30},
                   {"Back level", 200, 428, 30},
                   {"Glass", 81, 470, 30, Place::Left},
                   {"Top", 81, 470, 30},
                   {"Right", 141, 470, 30},
                   {"Bottom", 201, 470, 30},
                   {"Left", 261, 470, 30}});
        return c;
    }
    if (kind == 1) {
        Captions c = {shown, lampImage};
        append(c, colourRow(428));
        return c;
    }
    // Other kinds show only the item and value rows.
    return {};
}

Captions reelsPage(int kind)
{
    // Kinds 0 to 3 share one layout; higher kinds add nothing.
    if (kind > 3) return {};
    return {shown,
            {"Symbols", 81, 386, 30},
            {"Steps", 201, 386, 30},
            {"Reel lamps", 141, 428, 102},
            {"Top lamp", 81, 470, 42},
            {"Middle", 141, 470, 42},
            {"Bottom", 201, 470, 42},
            {"Opto start", 81, 512, 30},
            {"Opto end", 171, 512, 30},
            {"Invert", 267, 512, 20},
            {"Horizontal", 81, 554, 20, Place::Right},
            {"Reversed", 171, 554, 20, Place::Right},
            {"Offset", 267, 554, 30}};
}

Captions displaysPage(int kind)
{
    // Only kinds 2 and 3 have display rows.
    if (kind != 2 && kind != 3) return {};
    Captions c = {shown, {"Reversed", 81, 386, 20, Place::Right}};
    append(c, colourRow(428));
    append(c, {{"Glass level", 81, 470, 30},
               {"Back level", 200, 470, 30},
               {"Glass X", 81, 512, 30},
               {"Glass Y", 200, 512, 30}});
    return c;
}

// The rows that payout tubes and hoppers share, from the counters down.
Captions deviceRows()
{
    return {{"Coins in", 81, 344, 60},
            {"Coins out", 210, 344, 60},
            {"Level", 81, 386, 42},
            {"Full level", 210, 386, 42},
            {"Low on", 81, 428, 20, Place::Right},
            {"Low invert", 210, 428, 20, Place::Right},
            {"Low switch", 81, 455, 32, Place::Right},
            {"Low level", 210, 455, 42, Place::Right},
            {"High on", 81, 497, 20, Place::Right},
            {"High invert", 210, 497, 20, Place::Right},
            {"High switch", 81, 524, 30, Place::Right},
            {"High level", 210, 524, 42, Place::Right}};
}

Captions coinsPage(int kind)
{
    // Stands where the shown tick stands on the other tabs.
    const Caption enabled = {"Enabled", 267, 260, 20};
    switch (kind) {
        case 0: {
            Captions c = {enabled, {"Coin", 81, 302, 88}, {"Port bit", 210, 302, 89}};
            append(c, deviceRows());
            return c;
        }
        case 1: {
            Captions c = {enabled, {"Coin", 81, 302, 88}};
            append(c, deviceRows());
            append(c, {{"Opto enable", 81, 566, 88}, {"Opto return", 210, 566, 89}, {"Motor", 81, 608, 88}});
            return c;
        }
        // Kind 2 has no case and falls to the default, so it gets no captions.
        case 3:
            return {{"Option", 267, 260, 20}, {"Type", 81, 302, 106}};
        case 4: {
            // The Coins tab gets no value rows from kindPageCaptions, so this kind adds them
            // itself.
            Captions c = {shown,
                          {"Enabled", 201, 260, 20},
                          {"Lit by lamp", 81, 386, 20, Place::Right},
                          {"Lamp", 201, 386, 42},
                          {"Counter", 81, 428, 60}};
            append(c, valueRows);
            return c;
        }
        default:
            return {};
    }
}

}  // namespace

Captions kindPageCaptions(int tab, int kind)
{
    Captions c = itemRow;
    // Tab 4 is excluded here; its kind 4 adds the value rows itself.
    if (tab <= 3) append(c, valueRows);
    switch (tab) {
        case 0:
            append(c, lampsPage(kind));
            break;
        case 1:
            append(c, ledsPage(kind));
            break;
        case 2:
            append(c, reelsPage(kind));
            break;
        case 3:
            append(c, displaysPage(kind));
            break;
        // Every tab other than 0 to 3 uses the Coins pages.
        default:
            append(c, coinsPage(kind));
            break;
    }
    return c;
}

Captions tabFrameCaptions(int tab)
{
    // Only tabs 5 to 8 have frame captions; tab 9 and any others return none.
    switch (tab) {
        case 5:
            return {{"View X", 81, 201, 87},
                    {"View Y", 200, 201, 87},
                    {"View width", 81, 243, 87},
                    {"View height", 200, 243, 87}};
        case 6:
            return {{"DIP", 21, 180, 48},
                    {"Name", 81, 180, 208},
                    {"Switch 60 on", 21, 662, 20, Place::Right},
                    {"Percent", 21, 704, 90},
                    {"Stake", 121, 704, 90},
                    {"Prize", 221, 704, 90}};
        case 7:
            return {{"Align components", 20, 306, 60}, {"Align all", 200, 306, 20, Place::Right}};
        case 8: {
            // Toggle 8 r + c stands in row r, column c.
            static const char* const columns[8] = {"+0", "+1", "+2", "+3", "+4", "+5", "+6", "+7"};
            static const char* const rows[10] = {"0", "8", "16", "24", "32", "40", "48", "56", "64", "72"};
            Captions c;
            // Column headers stand above boxes 38 apart from x 25; for example, "+3" sits over the
            // box at x 139.
            for (int col = 0; col < 8; ++col) c.push_back({columns[col], 25 + 38 * col, 180, 20});
            // Row numbers are right-aligned left of x 25, 30 pixels apart; for example, "16"
            // labels the row at y 240.
            for (int row = 0; row < 10; ++row) c.push_back({rows[row], 25, 180 + 30 * row, 20, Place::Left});
            return c;
        }
        default:
            return {};
    }
}

Captions mechanismCaptions()
{
    Captions c = {{"Comm style", 81, 358, 106}, {"Invert", 267, 358, 20}, {"Cycles", 81, 400, 104},
                  {"EDC", 267, 400, 20},        {"On", 41, 464, 20},      {"Coin", 76, 464, 86},
                  {"Lockout", 164, 464, 86},    {"Invert", 267, 464, 20}, {"Lamp on", 121, 657, 20},
                  {"Coin lamp", 201, 657, 42}};
    static const char* const slots[6] = {"0", "1", "2", "3", "4", "5"};  // the coin slot of each row
    // Slot numbers label the six coin rows from y 464, 30 pixels apart, on the left of the On
    // column.
    for (int k = 0; k < 6; ++k) c.push_back({slots[k], 41, 464 + 30 * k, 20, Place::Left});
    c.push_back({"Lamp out 0", 121, 657, 20, Place::Left});
    c.push_back({"Lamp out 1", 121, 687, 20, Place::Left});
    return c;
}

Captions serviceRowCaptions()
{
    return {{"Svc 1", 76, 120, 20, Place::Left},
            {"Svc 2", 152, 120, 20, Place::Left},
            {"Svc 3", 228, 120, 20, Place::Left}};
}

void paintCaptions(Canvas& canvas, const Typeface& face, const Captions& captions, int originX, int originY)
{
    constexpr float margin = 2;
    const float capHeight = float(face.capHeight(captionSize));
    for (const Caption& c : captions) {
        const float width = float(face.measure(c.text, captionSize));
        const float x = float(c.x - originX), y = float(c.y - originY);
        // Left and Right captions centre their capitals on the 24-pixel row. For example, a
        // control at y 302 on a frame at origin y 155 gets the baseline 147 + 12 + capHeight / 2.
        float left = 0, baseline = y + rowHeight / 2.0f + capHeight / 2.0f;
        switch (c.place) {
            case Place::Above:
                left = x + (c.width - width) / 2.0f;
                // Above captions sit with their baseline 4 pixels over the control's top edge.
                baseline = y - 4;
                break;
            case Place::Left:
                left = x - 4 - width;
                break;
            case Place::Right:
                left = x + c.width + 4;
                break;
        }
        // The left edge is clamped into [2, canvas width − 2 − text width]. On a 310-wide image,
        // an 80-wide caption can start no further right than 228. If the text is wider than the
        // image minus 4, the upper bound falls below 2 and the left margin wins.
        left = std::max(margin, std::min(left, canvas.width() - margin - width));
        face.draw(canvas, c.text, captionSize, left, baseline, palette::mutedText);
    }
}

}  // namespace artgen
