#include "frontend/screens/game_screen_logic.h"

#include "frontend/game/pop_up_frame.h"

int GameScreenLogic::Frame(const InputSnapshot& input, float frameTimeMs)
{
    RunPopUpMenus(game, input, regions);
    // While an import pop-up is open it takes the rest of the frame.
    if (importPopUps.Frame(input)) return frame_result::kGoOn;

    const uint8_t mouseResult = mouse.Frame(input, frameTimeMs);
    // The editor mouse keeps a lamp map only while the right button is held over the layout.
    if (!input.rightDown) lampMaps.Drop();
    if (mouseResult != frame_result::kGoOn) return mouseResult;
    const uint8_t keys = keyboard.Frame(input, frameTimeMs);
    if (keys != frame_result::kGoOn) return keys;
    return panel.Frame(input, frameTimeMs);
}
