#include "frontend/screens/game_screen_logic.h"

int GameScreenLogic::Frame(const InputSnapshot& input, float frameTimeMs)
{
    const int result = importPopUps.IsOpen() ? ImportPopUpFrame(input) : ScreenFrame(input, frameTimeMs);
    game.machineInput.ApplyTo(game.records, tech);
    panel.SendMeterEnable();
    return result;
}

// It takes the whole frame, and every press that starts while it is open.
int GameScreenLogic::ImportPopUpFrame(const InputSnapshot& input)
{
    game.press.Begin(input.leftDown);
    game.press.Offer(PressLayer::PopUp, true);
    importPopUps.Frame(game.press.For(PressLayer::PopUp, input));
    return frame_result::kGoOn;
}

int GameScreenLogic::ScreenFrame(const InputSnapshot& input, float frameTimeMs)
{
    mouse.Frame(input, frameTimeMs);
    // The editor mouse keeps a lamp map only while the right button is held over the layout.
    if (!input.rightDown) lampMaps.Drop();
    keyboard.Frame(input, frameTimeMs);
    return panel.Frame(game.press.For(PressLayer::Layout, input), frameTimeMs);
}
