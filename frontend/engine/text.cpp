#include "frontend/engine/text.h"

#include <cstring>
#include <vector>

#include "frontend/engine/font_shader.h"
#include "platform/message_box.h"

const FontFiles kFontFiles[2] = {
    {"../Components/Menu/General/zelkofontdata.txt", "../Components/Menu/General/zelkofont.dds"},
    {"../Components/Menu/General/zelkofont3data.txt", "../Components/Menu/General/zelkofont3.png"},
};

bool Text::Initialize(platform::Window* window, float screenWidth, float screenHeight, const Matrix& baseView,
                      uint32_t fontType)
{
    if (fontType > 1) {
        platform::ShowMessageBox(window, "Error", "Could not initialize the font object.");
        return false;
    }
    return InitializeWithFont(window, screenWidth, screenHeight, baseView, kFontFiles[fontType]);
}

bool Text::InitializeWithFont(platform::Window* window, float screenWidth, float screenHeight,
                              const Matrix& baseView, const FontFiles& files)
{
    screenWidth_ = screenWidth;
    screenHeight_ = screenHeight;
    baseView_ = baseView;
    font_ = std::make_unique<Font>(screenWidth, screenHeight);
    if (!font_->LoadFontData(files.data) || !font_->LoadTexture(files.texture) || !InitializeSentence()) {
        platform::ShowMessageBox(window, "Error", "Could not initialize the font object.");
        return false;
    }
    return true;
}

bool Text::InitializeSentence()
{
    text_[0] = '\0';
    sentence_ = std::make_unique<Sentence>();
    return sentence_->buffers.Create(sentence_->vertexCount, true);
}

void Text::Shutdown()
{
    if (font_) font_->Shutdown();
    font_.reset();
    if (sentence_) sentence_->buffers.Release();
    sentence_.reset();
}

bool Text::SetText(const char* s, DeviceContext* context, const float rgb[3], float x, float y, int maxWidth,
                   float glyphHeight, uint8_t scale)
{
    return UpdateSentence(sentence_.get(), s, x, y, rgb[0], rgb[1], rgb[2], context, maxWidth, glyphHeight,
                          scale);
}

bool Text::UpdateSentence(Sentence* sentence, const char* s, float x, float y, float red, float green,
                          float blue, DeviceContext* /*context*/, int maxWidth, float glyphHeight,
                          uint8_t scale)
{
    sentence->red = red;
    sentence->green = green;
    sentence->blue = blue;
    if (std::strlen(s) > static_cast<size_t>(sentence->maxLength)) return false;
    std::memmove(text_, s, std::strlen(s) + 1);
    std::vector<TexturedVertex> vertices(sentence->vertexCount, TexturedVertex{0, 0, 0, 0, 0});
    font_->BuildVertexArray(vertices.data(), text_, x - screenWidth_ / 2, screenHeight_ / 2 - y, glyphHeight,
                            scale != 0, maxWidth);
    return sentence->buffers.Upload(vertices.data(), vertices.size() * sizeof(TexturedVertex));
}

bool Text::RenderSentence(Sentence* sentence, DeviceContext* context, FontShader* shader, const Matrix& world,
                          const Matrix& ortho, const float extra[4])
{
    sentence->buffers.Bind(context, Topology::TriangleList);
    const float colour[4] = {sentence->red, sentence->green, sentence->blue, 1.0f};
    if (shader->SetShaderParameters(world, baseView_, ortho, font_->GetTexture(), colour, extra))
        shader->RenderShader(context, sentence->indexCount);
    return true;
}

uint8_t Text::KeyToChar(uint8_t scanCode, bool shift)
{
    static const char kDigitRowShifted[] = {'!', '"', '#', '$', '%', '^', '&', '\'', '(', ')'};
    static const char kTopRow[] = "qwertyuiop";
    static const char kMiddleRow[] = "asdfghjkl";
    static const char kBottomRow[] = "zxcvbnm";
    auto letter = [shift](char c) { return static_cast<uint8_t>(shift ? c - 'a' + 'A' : c); };
    if (scanCode >= 2 && scanCode <= 11) {
        const int digit = scanCode == 11 ? 0 : scanCode - 1;
        return static_cast<uint8_t>(shift ? kDigitRowShifted[scanCode - 2] : '0' + digit);
    }
    if (scanCode >= 16 && scanCode <= 25) return letter(kTopRow[scanCode - 16]);
    if (scanCode >= 30 && scanCode <= 38) return letter(kMiddleRow[scanCode - 30]);
    if (scanCode >= 44 && scanCode <= 50) return letter(kBottomRow[scanCode - 44]);
    switch (scanCode) {
        case 12:
            return '-';
        case 13:
            return '=';
        case 26:
            return '[';
        case 27:
            return ']';
        case 39:
            return ';';
        case 40:
            return '\'';
        case 52:
        case 83:
            return '.';
        case 57:
            return ' ';
        case 71:
            return '7';
        case 72:
            return '8';
        case 73:
            return '9';
        case 75:
            return '4';
        case 76:
            return '5';
        case 77:
            return '6';
        case 79:
            return '1';
        case 80:
            return '2';
        case 81:
            return '3';
        case 82:
            return '0';
        default:
            return 0;
    }
}

bool Text::AppendKey(uint8_t scanCode, bool shift)
{
    const uint8_t c = KeyToChar(scanCode, shift);
    const size_t length = std::strlen(text_);
    if (c != 0 && length < static_cast<size_t>(kMaxTextLength)) {
        text_[length] = static_cast<char>(c);
        text_[length + 1] = '\0';
    }
    return true;
}

bool Text::Backspace()
{
    const size_t length = std::strlen(text_);
    if (length > 0) text_[length - 1] = '\0';
    return true;
}

uint32_t Text::ParseUnsigned() const
{
    uint32_t value = 0;
    for (const char* p = text_; *p != '\0'; ++p)
        if (*p >= '0' && *p <= '9') value = value * 10u + static_cast<uint32_t>(*p - '0');
    return value;
}
