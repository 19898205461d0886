// Every text box of the edit panel, laid out with the font the program draws its boxes with: the widest text
// of the box's range ends inside the box, and the values and words it is made for are drawn at the font's
// full width.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontend/engine/font.h"
#include "frontend/engine/text.h"
#include "tests/render_editor/panel_fixture.h"

namespace {

constexpr int kFieldFont = 1;  // the font of MenuTextBox's text

// A text box as the panel drew it, with the page row it shows.
struct DrawnBox {
    std::string where;
    const PanelRow* row;
    PanelDraw draw;
};

class PanelTextFit : public PanelTest {
protected:
    void SetUp() override
    {
        // The program runs from the run tree's Zelko folder; the font's path is relative to it.
        const std::string data = std::string(RUNTREE_DIR) + "/Zelko/" + kFontFiles[kFieldFont].data;
        ASSERT_TRUE(font.LoadFontData(data.c_str())) << data;
    }

    // Every text box of every page, and the item row's, each drawn where the panel draws it.
    std::vector<DrawnBox> AllBoxes()
    {
        std::vector<DrawnBox> boxes;
        for (const PanelPage& page : PanelPages()) {
            Show(page.tab, page.kind);
            if (!Draw()) ADD_FAILURE() << "page " << page.tab << "." << page.kind;
            std::vector<const PanelRow*> rows;
            for (const PanelRow& row : page.rows) rows.push_back(&row);
            if (page.items != 0) rows.push_back(&PanelItemRow().field);
            for (const PanelRow* row : rows) {
                if (row->role != RowRole::Field && row->role != RowRole::Label) continue;
                const std::optional<PanelDraw> draw = painter.Of(row->control.In(editor->controls));
                const std::string where = "page " + std::to_string(page.tab) + "." +
                                          std::to_string(page.kind) + ", box at " + std::to_string(row->x) +
                                          ", " + std::to_string(row->y);
                if (!draw) {
                    ADD_FAILURE() << where << " not drawn";
                    continue;
                }
                boxes.push_back({where, row, *draw});
            }
        }
        return boxes;
    }

    // The text's glyphs as the box lays them out: the left and right edge of each.
    std::vector<std::pair<float, float>> Layout(const DrawnBox& box, const std::string& text, int maxWidth)
    {
        std::vector<TexturedVertex> vertices(text.size() * 6);
        font.BuildVertexArray(vertices.data(), text.c_str(), box.draw.x + box.draw.textX, 0, 32, false,
                              maxWidth);
        std::vector<std::pair<float, float>> glyphs;
        for (size_t i = 0; i + 5 < vertices.size(); i += 6)
            if (vertices[i + 4].x > vertices[i].x) glyphs.emplace_back(vertices[i].x, vertices[i + 4].x);
        return glyphs;
    }
    std::vector<std::pair<float, float>> Layout(const DrawnBox& box, const std::string& text)
    {
        return Layout(box, text, TextBoxRoom(box.draw.w, box.draw.textX));
    }

    Font font{1280, 800};
};

// The widest texts a box can be given: a number of 32 bits at most (floats show as such numbers), every word
// of its list, a typed text of the longest line a text holds.
std::vector<std::string> WidestTexts(const PanelRow& row)
{
    if (row.shows == Shows::Label) return {row.labels.begin(), row.labels.end()};
    if (row.shows == Shows::OwnText || row.form == FieldForm::Text)
        return {std::string(kMaxTextLength, 'W'), std::string(kMaxTextLength, '8')};
    return {"-2147483648", "4294967295"};
}

TEST_F(PanelTextFit, TheWidestTextOfEveryBoxEndsInsideIt)
{
    for (const DrawnBox& box : AllBoxes()) {
        for (const std::string& text : WidestTexts(*box.row)) {
            SCOPED_TRACE(box.where + ": \"" + text.substr(0, 12) + "\"");
            const auto glyphs = Layout(box, text);
            ASSERT_FALSE(glyphs.empty());
            EXPECT_GE(glyphs.front().first, box.draw.x + box.draw.textX);
            EXPECT_LT(glyphs.back().second, box.draw.x + box.draw.w - 1) << "past the box's border";
        }
    }
}

// What each box is made for reads at the font's full width: a three-digit value in any box (colours, levels,
// switch and lamp numbers), a minus and four digits in the boxes from 42 pixels wide (the places and sizes of
// a 4096-unit layout), and every word a box shows; the longest of those is drawn no narrower than 80%.
TEST_F(PanelTextFit, TheValuesAndWordsOfEveryBoxReadAtTheFontsWidth)
{
    int words = 0;
    for (const DrawnBox& box : AllBoxes()) {
        std::vector<std::string> texts;
        float narrowest = 1;
        if (box.row->shows == Shows::Label) {
            texts.assign(box.row->labels.begin(), box.row->labels.end());
            narrowest = 0.8f;
            words += int(texts.size());
        } else if (box.row->shows == Shows::Value) {
            texts = {"255"};
            if (box.draw.w >= 42) texts.insert(texts.end(), {"-4096", "1808"});
        }
        for (const std::string& text : texts) {
            SCOPED_TRACE(box.where + ": \"" + text + "\"");
            const auto drawn = Layout(box, text);
            const auto natural = Layout(box, text, 100000);
            ASSERT_EQ(drawn.size(), natural.size());
            for (size_t i = 0; i < drawn.size(); ++i) {
                const float width = drawn[i].second - drawn[i].first;
                const float full = natural[i].second - natural[i].first;
                EXPECT_GE(width, full * narrowest - 0.01f) << "glyph " << i;
            }
        }
    }
    EXPECT_GT(words, 50) << "the coin, bit, type, style, lamp kind and setting words";
}

}  // namespace
