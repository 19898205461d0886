#include "frontend/screens/game_screen_logic.h"

int GameScreenLogic::Frame(const InputSnapshot& input, float frameTimeMs)
{
    if (importPopUps.IsOpen()) {
        // It takes the whole frame, and every press that starts while it is open.
        game.press.Begin(input.leftDown);
        game.press.Offer(PressLayer::PopUp, true);
        importPopUps.Frame(game.press.For(PressLayer::PopUp, input));
        return frame_result::kGoOn;
    }

    const uint8_t mouseResult = mouse.Frame(input, frameTimeMs);
    // The editor mouse keeps a lamp map only while the right button is held over the layout.
    if (!input.rightDown) lampMaps.Drop();
    if (mouseResult != frame_result::kGoOn) return mouseResult;
    const uint8_t keys = keyboard.Frame(input, frameTimeMs);
    if (keys != frame_result::kGoOn) return keys;
    return panel.Frame(game.press.For(PressLayer::Layout, input), frameTimeMs);
}
