// One line of bitmap-font text.
#pragma once

#include <cstdint>
#include <memory>

#include "frontend/controls/text_line.h"
#include "frontend/engine/font.h"
#include "frontend/engine/matrix.h"
#include "frontend/engine/render_device.h"
#include "frontend/engine/vertex_buffers.h"

class FontShader;
namespace platform {
class Window;
}

// The vertex buffer of one text line: six vertices a character. It starts with room for a short line and grows
// (to maxLength at most) when a longer one comes: most of the program's many texts stay short.
struct Sentence {
    static constexpr int kFirstRoom = 16;  // characters

    VertexBuffers buffers;
    int vertexCount = kFirstRoom * 6;
    int indexCount = kFirstRoom * 6;
    int maxLength = kMaxTextLength;
    float red = 0, green = 0, blue = 0;
};

// Font files by type: 0 menu buttons, 1 edit fields and game texts.
struct FontFiles {
    const char* data;
    const char* texture;
};
extern const FontFiles kFontFiles[2];

// One line of up to 150 characters in a bitmap font.
class Text {
public:
    Text() = default;
    virtual ~Text() = default;

    bool Initialize(platform::Window* window, float screenWidth, float screenHeight, const Matrix& baseView,
                    uint32_t fontType);
    bool InitializeSentence();
    void Shutdown();

    [[nodiscard]] bool SetText(const char* s, DeviceContext* context, const float rgb[3], float x, float y,
                               int maxWidth, float glyphHeight, uint8_t scale);
    bool UpdateSentence(Sentence* sentence, const char* s, float x, float y, float red, float green,
                        float blue, DeviceContext* context, int maxWidth, float glyphHeight, uint8_t scale);
    bool RenderSentence(Sentence* sentence, DeviceContext* context, FontShader* shader, const Matrix& world,
                        const Matrix& ortho, const float extra[4]);
    // The own sentence, drawn.
    [[nodiscard]] bool Render(DeviceContext* context, FontShader* shader, const Matrix& world,
                              const Matrix& ortho, const float extra[4])
    {
        return RenderSentence(sentence_.get(), context, shader, world, ortho, extra);
    }

    const char* GetText() const { return line_.c_str(); }
    Sentence* GetSentence() { return sentence_.get(); }
    const Font* GetFont() const { return font_.get(); }

protected:
    // Grows the sentence's buffer to hold `length` characters; false when it cannot be made.
    static bool MakeRoom(Sentence& sentence, int length);
    bool InitializeWithFont(platform::Window* window, float screenWidth, float screenHeight,
                            const Matrix& baseView, const FontFiles& files);

    TextLine line_;
    float screenWidth_ = 0, screenHeight_ = 0;
    Matrix baseView_ = MatrixIdentity();
    std::unique_ptr<Font> font_;
    std::unique_ptr<Sentence> sentence_;
};
