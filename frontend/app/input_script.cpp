#include "frontend/app/input_script.h"

#include <algorithm>
#include <sstream>

#include "frontend/engine/input.h"
#include "frontend/engine/render_device.h"
#include "frontend/settings/text_file.h"

bool InputScript::Load(const std::string& path)
{
    std::string text;
    if (!ReadTextFile(path, text)) return false;
    std::istringstream file(text);
    std::string line;
    while (std::getline(file, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream words(line);
        Command command{};
        std::string name;
        if (!(words >> command.frame >> name)) return false;
        if (name == "move") {
            command.kind = Kind::Move;
            if (!(words >> command.x >> command.y)) return false;
        } else if (name == "press") {
            command.kind = Kind::Press;
        } else if (name == "release") {
            command.kind = Kind::Release;
        } else if (name == "shot") {
            command.kind = Kind::Shot;
            if (!(words >> command.path)) return false;
        } else if (name == "quit") {
            command.kind = Kind::Quit;
        } else {
            return false;
        }
        commands_.push_back(command);
    }
    std::stable_sort(commands_.begin(), commands_.end(),
                     [](const Command& a, const Command& b) { return a.frame < b.frame; });
    return true;
}

bool InputScript::Apply(long frame, Input& input, RenderDevice& renderDevice)
{
    bool goOn = true;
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
            case Kind::Shot:
                renderDevice.RequestScreenshot(command.path);
                break;
            case Kind::Quit:
                goOn = false;
                break;
        }
    }
    input.mouseX = mouseX_;
    input.mouseY = mouseY_;
    input.mouseState.buttons[0] = leftDown_ ? 0x80 : 0;
    return goOn;
}
