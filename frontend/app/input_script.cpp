/*
 * Parses a script file into commands sorted by frame, then replays them frame by frame into a held
 * mouse and key state. Load fills commands_, and Apply walks it with the cursor next_, which only
 * moves forward, so frames must be passed in rising order. Every call to Apply writes the held
 * state into the Input in full, whether or not a command ran.
 */
#include "frontend/app/input_script.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <iterator>
#include <sstream>

#include "frontend/engine/input.h"
#include "frontend/engine/render_device.h"
#include "frontend/settings/text_file.h"
#include "platform/keyboard.h"

namespace {

// A key by scan code (decimal or 0x hex, 1..255) or by name; 0 when it names no key.
uint8_t ParseKey(const std::string& word)
{
    // A leading digit means a scan code. For example "0x41" is read in base 16 as 65, "300" is
    // over 255 and "12a" leaves a character unread, so both give 0, as does "0" itself. stoul
    // throws on out-of-range text, which also gives 0.
    if (std::isdigit(static_cast<unsigned char>(word[0]))) {
        size_t used = 0;
        unsigned long code = 0;
        try {
            const bool hex = word.size() > 2 && word[0] == '0' && (word[1] == 'x' || word[1] == 'X');
            code = std::stoul(word, &used, hex ? 16 : 10);
        } catch (...) {
            return 0;
        }
        return used == word.size() && code <= 255 ? static_cast<uint8_t>(code) : 0;
    }
    return platform::KeyCodeFromName(word);
}

}  // namespace

bool InputScript::Load(const std::string& path)
{
    struct Name {
        const char* word;
        Kind kind;
    };
    static constexpr Name kNames[] = {
        {"move", Kind::Move},
        {"press", Kind::Press},
        {"release", Kind::Release},
        {"rpress", Kind::RightPress},
        {"rrelease", Kind::RightRelease},
        {"keydown", Kind::KeyDown},
        {"keyup", Kind::KeyUp},
        {"shot", Kind::Shot},
        {"quit", Kind::Quit},
    };

    std::string text;
    // Commands are appended to commands_; any a failed load had already parsed stay there.
    if (!ReadTextFile(path, text)) return false;
    std::istringstream file(text);
    std::string line;
    while (std::getline(file, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream words(line);
        Command command{};
        std::string name;
        // A line without a frame number or a command name rejects the whole file. Words after a
        // command's arguments are ignored.
        if (!(words >> command.frame >> name)) return false;
        const Name* found =
            std::find_if(std::begin(kNames), std::end(kNames), [&](const Name& n) { return name == n.word; });
        if (found == std::end(kNames)) return false;
        command.kind = found->kind;
        if (command.kind == Kind::Move && !(words >> command.x >> command.y)) return false;
        if (command.kind == Kind::Shot && !(words >> command.path)) return false;
        if (command.kind == Kind::KeyDown || command.kind == Kind::KeyUp) {
            std::string key;
            // 0 is rejected, since it means the word names no key.
            if (!(words >> key) || (command.key = ParseKey(key)) == 0) return false;
        }
        commands_.push_back(command);
    }
    // A stable sort keeps the file order within a frame, so "5 press" followed by "5 release"
    // leaves the button up.
    std::stable_sort(commands_.begin(), commands_.end(),
                     [](const Command& a, const Command& b) { return a.frame < b.frame; });
    return true;
}

bool InputScript::Apply(long frame, Input& input, RenderDevice& renderDevice)
{
    bool goOn = true;
    // Every command due at or before this frame runs, so commands for frames below 1 run on the
    // first call.
    for (; next_ < commands_.size() && commands_[next_].frame <= frame; ++next_) {
        const Command& command = commands_[next_];
        switch (command.kind) {
            case Kind::Move:
                mouseX_ = command.x;
                mouseY_ = command.y;
                break;
            case Kind::Press:
                leftDown_ = true;
                break;
            case Kind::Release:
                leftDown_ = false;
                break;
            case Kind::RightPress:
                rightDown_ = true;
                break;
            case Kind::RightRelease:
                rightDown_ = false;
                break;
            case Kind::KeyDown:
                // The state is held between frames, so a key stays down until its keyup.
                keys_[command.key] = platform::kKeyDown;
                break;
            case Kind::KeyUp:
                keys_[command.key] = 0;
                break;
            case Kind::Shot:
                renderDevice.RequestScreenshot(command.path);
                break;
            case Kind::Quit:
                // Quit does not stop the loop: the remaining commands of the frame, a shot
                // included, still run, and the state is still written.
                goOn = false;
                break;
        }
    }
    input.mouseX = mouseX_;
    input.mouseY = mouseY_;
    // 0x80 is written for a pressed button, 0 for a released one.
    input.mouseState.buttons[0] = leftDown_ ? 0x80 : 0;
    input.mouseState.buttons[1] = rightDown_ ? 0x80 : 0;
    std::memcpy(input.keys, keys_, sizeof(keys_));
    return goOn;
}
