// Engine logic without GL: vertex builders, font data and layout, the mouse-state rule, text editing,
// sampler choice and text conversion.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <string>

#include "frontend/engine/bitmap.h"
#include "frontend/engine/font.h"
#include "frontend/engine/input.h"
#include "frontend/engine/menu_button.h"
#include "frontend/engine/menu_text_box.h"
#include "frontend/controls/mouse_state.h"
#include "frontend/engine/crosshair.h"
#include "frontend/engine/outline_frame.h"
#include "frontend/engine/sampler.h"
#include "frontend/engine/text.h"
#include "program_runner.h"

namespace {

// ---- Quads and lines ----

TEST(QuadVertices, OriginMapsToTheTopLeftCorner)
{
    TexturedVertex v[6];
    BuildQuadVertices(QuadArgs{0, 0, 0.25f, 0.75f, 0.1f, 0.3f, 320, 200, 0, 0}, 320, 200, v);
    // (left, top) (uLeft, vTop); (right, bottom) (uRight, vBottom); (left, bottom); (left, top); (right, top);
    // (right, bottom)
    const float expected[6][4] = {{-160, 100, 0.25f, 0.1f},  {160, -100, 0.75f, 0.3f},
                                  {-160, -100, 0.25f, 0.3f}, {-160, 100, 0.25f, 0.1f},
                                  {160, 100, 0.75f, 0.1f},   {160, -100, 0.75f, 0.3f}};
    for (int i = 0; i < 6; ++i) {
        EXPECT_FLOAT_EQ(v[i].x, expected[i][0]) << i;
        EXPECT_FLOAT_EQ(v[i].y, expected[i][1]) << i;
        EXPECT_FLOAT_EQ(v[i].z, 0) << i;
        EXPECT_FLOAT_EQ(v[i].u, expected[i][2]) << i;
        EXPECT_FLOAT_EQ(v[i].v, expected[i][3]) << i;
    }
}

TEST(QuadVertices, RotationTurnsClockwiseAboutTheCentre)
{
    // A 40 x 20 quad at (100, 50) in a 320 x 200 window: centre (-40, 40) in the centred space.
    TexturedVertex v[6];
    BuildQuadVertices(QuadArgs{100, 50, 0, 1, 0, 1, 40, 20, 1, 90}, 320, 200, v);
    // Turned 90 degrees clockwise the top-left corner (-20, +10) goes to (+10, +20): the image's top edge now
    // runs down the right-hand side.
    const float expected[6][2] = {{-30, 60}, {-30, 20}, {-50, 20}, {-50, 60}, {-50, 20}, {-30, 60}};
    const float uv[6][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {1, 1}, {0, 0}};
    for (int i = 0; i < 6; ++i) {
        EXPECT_NEAR(v[i].x, expected[i][0], 1e-4) << i;
        EXPECT_NEAR(v[i].y, expected[i][1], 1e-4) << i;
        EXPECT_FLOAT_EQ(v[i].u, uv[i][0]) << i;
        EXPECT_FLOAT_EQ(v[i].v, uv[i][1]) << i;
    }
}

TEST(LineVertices, CrosshairIsCentredAndOutlineStartsTopLeft)
{
    PositionVertex cross[4];
    BuildCrosshairVertices(160, 100, 10, 6, 320, 200, cross);
    const float crossExpected[4][2] = {{-5, 0}, {5, 0}, {0, 3}, {0, -3}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(cross[i].x, crossExpected[i][0]) << i;
        EXPECT_FLOAT_EQ(cross[i].y, crossExpected[i][1]) << i;
    }
    PositionVertex frame[8];
    BuildOutlineVertices(10, 20, 30, 40, 320, 200, frame);
    // left -150, right -120, top 80, bottom 40: top, right, bottom, left edges
    const float frameExpected[8][2] = {{-150, 80}, {-120, 80}, {-120, 80}, {-120, 40},
                                       {-120, 40}, {-150, 40}, {-150, 80}, {-150, 40}};
    for (int i = 0; i < 8; ++i) {
        EXPECT_FLOAT_EQ(frame[i].x, frameExpected[i][0]) << i;
        EXPECT_FLOAT_EQ(frame[i].y, frameExpected[i][1]) << i;
    }
}

// ---- Mouse state ----

struct MouseStep {
    bool inside;
    bool down;
    uint8_t state;    // after the step
    uint8_t clicked;  // latch after the step
};

void RunSteps(MouseHit hit, KeptStates kept, std::initializer_list<MouseStep> steps, const char* name)
{
    int index = 0;
    for (const MouseStep& step : steps) {
        UpdateMouseHit(hit, step.inside, step.down, kept);
        EXPECT_EQ(hit.state, step.state) << name << " step " << index;
        EXPECT_EQ(hit.clicked, step.clicked) << name << " step " << index;
        ++index;
    }
}

TEST(MouseStateRule, HoverPressAndClick)
{
    const KeptStates both = KeptStates::SelectedAndDisabled;
    RunSteps({}, both, {{true, false, 1, 0}, {true, true, 2, 0}, {true, false, 1, 1}},
             "press and release inside");
    RunSteps({}, both, {{true, true, 2, 0}, {false, true, 0, 0}, {false, false, 0, 0}}, "released outside");
    RunSteps({}, both, {{false, true, 0, 0}, {true, true, 2, 0}, {true, false, 1, 1}},
             "pressed outside, released inside");
    RunSteps({}, both, {{true, true, 2, 0}, {false, true, 0, 0}, {true, true, 2, 0}, {true, false, 1, 1}},
             "slid out and back in");
    RunSteps({0, 0, 3}, both, {{true, true, 3, 0}, {true, false, 3, 0}}, "selected stays");
    RunSteps({0, 0, 4}, both, {{true, true, 4, 0}, {true, false, 4, 0}}, "disabled stays on a button");
    RunSteps({0, 0, 4}, KeptStates::SelectedOnly, {{true, true, 2, 0}, {true, false, 1, 1}},
             "a text box treats 4 like 0");
}

TEST(MouseStateRule, EdgesAreInclusive)
{
    EXPECT_TRUE(InsideWithIntegerEdges(10, 20, 10, 20, 5, 5));
    EXPECT_TRUE(InsideWithIntegerEdges(15, 25, 10, 20, 5, 5));
    EXPECT_FALSE(InsideWithIntegerEdges(16, 25, 10, 20, 5, 5));
    EXPECT_FALSE(InsideWithIntegerEdges(15, 26, 10, 20, 5, 5));
    EXPECT_FALSE(InsideWithIntegerEdges(9, 20, 10, 20, 5, 5));
    EXPECT_TRUE(InsideWithFloatEdges(15, 25, 10, 20, 5.5f, 5.0f));
    EXPECT_FALSE(InsideWithFloatEdges(16, 25, 10, 20, 5.5f, 5.0f));
}

// A button or text box bound to a state kept by the game screen's model hits, presses and clicks in that
// state, so logic without drawing sees what the drawn object sees.
TEST(MouseStateRule, BoundControlsKeepTheirStateOutside)
{
    Input input;
    ControlState buttonState, fieldState;
    buttonState = {{}, 100, 50, 60, 24, {}};
    fieldState = {{}, 100, 50, 42, 24, {}};
    MenuButton button;
    MenuTextBox field;
    button.context.input = field.context.input = &input;
    button.BindState(&buttonState);
    field.BindState(&fieldState);
    fieldState.hit.state = mouse_state::kSelected;
    input.mouseX = 160;  // the right edge
    input.mouseY = 74;
    for (const uint8_t left : {0x80, 0x00}) {
        input.mouseState.buttons[0] = left;
        button.UpdateMouseState();
        field.UpdateMouseState();
    }
    EXPECT_EQ(buttonState.hit.state, mouse_state::kHover);
    EXPECT_EQ(fieldState.hit.state, mouse_state::kSelected) << "a field keeps its selection";
    EXPECT_TRUE(button.WasClicked());
    EXPECT_EQ(buttonState.hit.clicked, 0) << "taking the click clears the model's latch";
    button.BindState(nullptr);
    EXPECT_EQ(button.GetMouseState(), mouse_state::kIdle) << "unbound, the button has its own state again";
}

// ---- Font data and layout ----

// A font whose glyph i has width 2 + i % 5 and u range [i / 100, (i + 1) / 100].
std::string FontDataText(int entries)
{
    std::string text;
    for (int i = 0; i < entries; ++i) {
        char line[64];
        std::snprintf(line, sizeof line, "%d %c %.4f %.4f %d\n", 32 + i, static_cast<char>(32 + i), i / 100.0,
                      (i + 1) / 100.0, 2 + i % 5);
        text += line;
    }
    return text;
}

TEST(FontData, ReadsAll95EntriesIncludingTheSpace)
{
    Glyph glyphs[kGlyphCount];
    ASSERT_EQ(ParseFontData(FontDataText(95), glyphs), 95);
    EXPECT_FLOAT_EQ(glyphs[0].left, 0.0f);  // the space entry: "32   0.0000 0.0100 2"
    EXPECT_FLOAT_EQ(glyphs[0].right, 0.01f);
    EXPECT_EQ(glyphs[0].width, 2);
    EXPECT_FLOAT_EQ(glyphs['A' - 32].left, 0.33f);
    EXPECT_EQ(glyphs['A' - 32].width, 2 + 33 % 5);
    EXPECT_FLOAT_EQ(glyphs[94].right, 0.95f);
}

// Damaged data files: widths are held to the font image's width, and a text of them lays out finitely.
TEST(FontData, WidthsOutsideTheImageAreHeldToIt)
{
    const struct {
        const char* entry;  // the 'A' line of the data file
        int width;          // after holding to a 64-pixel image
    } cases[] = {
        {"65 A 0.1 0.2 2000000000\n", 64},
        {"65 A 0.1 0.2 -7\n", 0},
        {"65 A 0.1 0.2 30\n", 30},
    };
    for (const auto& c : cases) {
        std::string text = FontDataText(33);  // the space to '@'
        text += c.entry;
        const std::string path = MakeTemporaryFolder() + "/fontdata.txt";
        std::ofstream(path) << text;
        Font font(1280, 800);
        ASSERT_TRUE(font.LoadFontData(path.c_str()));
        font.HoldGlyphWidths(64);
        EXPECT_EQ(font.GlyphFor('A').width, c.width) << c.entry;
        std::vector<TexturedVertex> v(900, TexturedVertex{0, 0, 0, 0, 0});
        font.BuildVertexArray(v.data(), std::string(150, 'A').c_str(), 0, 0, 10, true, 470);
        EXPECT_LE(v[149 * 6 + 4].x, 235.0f) << c.entry;
    }
}

TEST(FontData, StopsAtTheEndOfAShortFileWithTheRestZeroed)
{
    Glyph glyphs[kGlyphCount];
    for (Glyph& g : glyphs) g = {9, 9, 9};  // stale values must not survive
    EXPECT_EQ(ParseFontData(FontDataText(10), glyphs), 10);
    EXPECT_EQ(glyphs[9].width, 2 + 9 % 5);
    EXPECT_EQ(glyphs[10].width, 0);
    EXPECT_FLOAT_EQ(glyphs[94].left, 0.0f);
    EXPECT_EQ(ParseFontData("", glyphs), 0);
    EXPECT_EQ(ParseFontData("33 ! 0.1", glyphs), 0);  // cut inside an entry
    EXPECT_EQ(glyphs[1].width, 0);
}

class FontLayout : public testing::Test {
protected:
    void SetUp() override
    {
        const std::string path = MakeTemporaryFolder() + "/fontdata.txt";
        std::ofstream(path) << FontDataText(95);
        ASSERT_TRUE(font.LoadFontData(path.c_str()));
    }
    // Left x of every glyph quad (blanks make none).
    std::vector<float> Lefts(const char* text, bool scale, int maxWidth, float glyphHeight = 10)
    {
        std::vector<TexturedVertex> v(900, TexturedVertex{0, 0, 0, 0, 0});
        font.BuildVertexArray(v.data(), text, 0, 0, glyphHeight, scale, maxWidth);
        std::vector<float> lefts;
        for (size_t i = 0; i < v.size(); i += 6)
            if (v[i + 4].x != v[i].x) lefts.push_back(v[i].x);
        last = v;
        return lefts;
    }
    Font font{1280, 800};
    std::vector<TexturedVertex> last;
};

TEST_F(FontLayout, GlyphsAdvanceByWidthPlusOnePixelAndBlanksBySix)
{
    // 'A' width 5, 'B' width 6 (2 + 34 % 5 = 6): A at 0, B at 6, blank +6, C (width 2) at 13 + 6 = 19.
    EXPECT_EQ(Lefts("AB C", false, 1000), (std::vector<float>{0, 6, 19}));
    EXPECT_FLOAT_EQ(last[4].x, 5);      // right edge of A
    EXPECT_FLOAT_EQ(last[1].y, -10);    // bottom = y - glyph height
    EXPECT_FLOAT_EQ(last[0].u, 0.33f);  // A's texture range
    EXPECT_FLOAT_EQ(last[4].u, 0.34f);
    EXPECT_FLOAT_EQ(last[1].v, 1.0f);
}

TEST_F(FontLayout, TooWideTextIsSqueezedNotClipped)
{
    // "AAAA": glyphs 20 wide and three one-pixel gaps. For at most 10 the glyphs shrink by the largest factor of
    // the 0.001 grid that leaves room for the gaps: (10 - 3) / 20 = 0.35.
    const std::vector<float> lefts = Lefts("AAAA", false, 10);
    ASSERT_EQ(lefts.size(), 4u);
    const float glyphWidth = last[4].x - last[0].x;
    EXPECT_NEAR(glyphWidth, 5 * 0.35f, 1e-4);
    EXPECT_NEAR(lefts[1], glyphWidth + 1, 1e-4);  // spacing stays one pixel
    EXPECT_LE(last[18 + 4].x, 10.0f);             // and the text ends within its width
    // Blanks keep their 6 pixels: "A A" is 10 of glyphs and 7 of blank and gap; at most 12 halves the glyphs.
    const std::vector<float> withBlank = Lefts("A A", false, 12);
    ASSERT_EQ(withBlank.size(), 2u);
    EXPECT_NEAR(last[4].x - last[0].x, 2.5f, 1e-4);
    EXPECT_NEAR(withBlank[1] - (last[4].x + 1), 6.0f, 1e-4);
}

// Right edge of the last glyph drawn, relative to the start.
float DrawnWidth(const std::vector<TexturedVertex>& vertices)
{
    float right = 0;
    for (size_t i = 0; i < vertices.size(); i += 6) right = std::max(right, vertices[i + 4].x);
    return right;
}

// In a 470-unit cell at 1280 x 800 (235 pixels) the whole drawn width fits, gaps and blanks included.
TEST_F(FontLayout, SqueezedTextEndsInsideItsWidthWithGapsAndBlanks)
{
    const struct {
        std::string text;
        float naturalWidth;  // unsqueezed: glyphs, gaps and blanks before the last glyph, in pixels
        float glyphFactor;   // the glyphs' squeeze
    } cases[] = {
        {std::string(40, 'A'), 139, 1},        // 100 of glyphs and 39 of gaps: fits
        {std::string(100, 'A'), 349, 0.544f},  // (235 - 99) / 250
        {std::string(20, 'A') + std::string(60, ' ') + "A", 432.5f, 0.543f},  // blanks alone too wide
    };
    for (const auto& c : cases) {
        Lefts(c.text.c_str(), true, 1000000, 128);
        EXPECT_NEAR(DrawnWidth(last), c.naturalWidth, 1e-3) << c.text;
        Lefts(c.text.c_str(), true, 470, 128);
        EXPECT_LE(DrawnWidth(last), std::min(235.0f, c.naturalWidth) + 1e-3f) << c.text;
        EXPECT_NEAR(last[4].x - last[0].x, 2.5f * c.glyphFactor, 1e-4) << c.text;
    }
}

TEST(TextFitting, GlyphsShrinkFirstThenEverything)
{
    const struct {
        double glyphs, spacing, limit;
        float glyphFactor, spacingFactor;
    } cases[] = {
        {100, 20, 120, 1, 1},       // fits exactly
        {100, 20, 70, 0.5f, 1},     // only the glyphs shrink
        {100, 20, 70.05, 0.5f, 1},  // on the 0.001 grid, rounded down
        {10, 100, 55, 0.5f, 0.5f},  // the spacing alone is too wide: all alike
        {0, 30, 15, 0.5f, 0.5f},    // nothing but blanks
        {100, 20, 0, 0, 0},        {100, 20, -5, 0, 0},
    };
    for (const auto& c : cases) {
        const TextFit fit = FitText(c.glyphs, c.spacing, c.limit);
        EXPECT_FLOAT_EQ(fit.glyphs, c.glyphFactor) << c.glyphs << " " << c.spacing << " " << c.limit;
        EXPECT_FLOAT_EQ(fit.spacing, c.spacingFactor) << c.glyphs << " " << c.spacing << " " << c.limit;
        EXPECT_LE(c.glyphs * fit.glyphs + c.spacing * fit.spacing, std::max(c.limit, 0.0) + 1e-9);
    }
}

TEST_F(FontLayout, DesignScalingHalvesGlyphsAt1280By800)
{
    Lefts("A", true, 1000, 128);
    EXPECT_FLOAT_EQ(last[4].x - last[0].x, 2.5f);
    EXPECT_FLOAT_EQ(last[1].y, -64.0f);
}

TEST_F(FontLayout, CharactersWithoutAGlyphDrawAsQuestionMark)
{
    Lefts("\x7f\xe9", false, 1000);
    const float questionLeft = ('?' - 32) / 100.0f;
    EXPECT_FLOAT_EQ(last[0].u, questionLeft);
    EXPECT_FLOAT_EQ(last[6].u, questionLeft);
}

TEST_F(FontLayout, NegativeMaximumWidthEnds)
{
    Lefts("AAAA", false, -5);
    EXPECT_FLOAT_EQ(last[4].x - last[0].x, 0.0f);
}

// ---- Text editing ----

TEST(TextEditing, KeyToCharTable)
{
    const struct {
        uint8_t code;
        bool shift;
        char expected;
    } cases[] = {
        {2, false, '1'},  {11, false, '0'}, {2, true, '!'},   {3, true, '"'},   {7, true, '^'},
        {9, true, '\''},  {11, true, ')'},  {12, true, '-'},  {13, false, '='}, {16, false, 'q'},
        {25, true, 'P'},  {26, false, '['}, {27, true, ']'},  {30, false, 'a'}, {38, true, 'L'},
        {39, false, ';'}, {40, true, '\''}, {44, false, 'z'}, {50, true, 'M'},  {52, false, '.'},
        {83, true, '.'},  {57, false, ' '}, {71, false, '7'}, {73, false, '9'}, {75, false, '4'},
        {77, false, '6'}, {79, false, '1'}, {81, false, '3'}, {82, true, '0'},  {51, false, 0},
        {53, false, 0},   {43, false, 0},   {41, false, 0},   {74, false, 0},   {200, false, 0},
        {0, false, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TextLine::KeyToChar(c.code, c.shift), static_cast<uint8_t>(c.expected))
            << int(c.code) << (c.shift ? " shifted" : "");
}

TEST(TextEditing, AppendBackspaceAndValue)
{
    TextLine text;
    EXPECT_EQ(text.ParseUnsigned(), 0u);
    EXPECT_TRUE(text.Backspace());  // empty: nothing happens
    EXPECT_STREQ(text.c_str(), "");
    text.AppendKey(2, false);
    text.AppendKey(30, false);
    text.AppendKey(51, false);  // comma types nothing
    text.AppendKey(3, false);
    EXPECT_STREQ(text.c_str(), "1a2");
    EXPECT_EQ(text.ParseUnsigned(), 12u);
    text.Backspace();
    EXPECT_STREQ(text.c_str(), "1a");
    for (int i = 0; i < 12; ++i) text.AppendKey(10, false);  // "1a" + twelve nines wraps modulo 2^32
    EXPECT_EQ(text.ParseUnsigned(), static_cast<uint32_t>(1999999999999ULL));
}

TEST(TextEditing, AFullTextTakesNoMore)
{
    TextLine text;
    for (int i = 0; i < 160; ++i) text.AppendKey(30, false);
    EXPECT_EQ(std::strlen(text.c_str()), 150u);
    text.Backspace();
    text.AppendKey(48, true);
    EXPECT_EQ(std::strlen(text.c_str()), 150u);
    EXPECT_EQ(text.c_str()[149], 'B');
}

// ---- Sampler ----

TEST(SamplerChoice, FilterTypesAndAnisotropy)
{
    const struct {
        uint8_t type, modifier;
        float driverMax;
        GLint filter;
        float anisotropy;
    } cases[] = {
        {0, 16, 16, GL_NEAREST, 1}, {1, 16, 16, GL_LINEAR, 1},  {2, 8, 16, GL_LINEAR, 8},
        {2, 0, 16, GL_LINEAR, 1},   {2, 44, 16, GL_LINEAR, 16}, {2, 16, 4, GL_LINEAR, 4},
        {3, 8, 16, GL_LINEAR, 1},   {4, 8, 16, GL_LINEAR, 8},   {5, 8, 16, GL_LINEAR, 1},
        {255, 8, 16, GL_LINEAR, 1}, {2, 8, 1, GL_LINEAR, 1},
    };
    for (const auto& c : cases) {
        const SamplerChoice choice = ChooseSampler(c.type, c.modifier, c.driverMax);
        EXPECT_EQ(choice.minFilter, c.filter) << int(c.type);
        EXPECT_EQ(choice.magFilter, c.filter) << int(c.type);
        EXPECT_FLOAT_EQ(choice.anisotropy, c.anisotropy) << int(c.type) << " " << int(c.modifier);
    }
}

}  // namespace
