// The keyboard: SDL scancodes to the program's scan codes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace platform {

// Key state as the program reads it: 256 bytes indexed by the classic PC keyboard scan codes ("DirectInput"
// codes: Escape 0x01, A 0x1E, extended keys 0x80 | code such as Up 0xC8); a key is down when bit 7 is set.
constexpr uint8_t kKeyDown = 0x80;

struct ScanCodePair {
    int sdlScancode;  // SDL_Scancode (physical key position)
    uint8_t keyCode;  // scan code of the program's key state
};

// The full 105-key set, plus the ISO hash key that SDL may report apart from backslash.
extern const ScanCodePair kScanCodeTable[];
extern const size_t kScanCodeTableSize;

// Scan code for an SDL scancode, 0 when the key is not in the set.
uint8_t KeyCodeFromScancode(int sdlScancode);

// Scan code for a key name: SDL's name of the key, any case, with '_' standing for a space ("ESCAPE",
// "LEFT_SHIFT", "PAGEDOWN", "A"); 0 when no key of the set has that name.
uint8_t KeyCodeFromName(const std::string& name);

// Builds the key state from SDL's per-scancode state array (`count` entries, non-zero = down).
void BuildKeyState(const uint8_t* sdlState, int count, uint8_t keys[256]);

// SDL's per-scancode state as of the last event pump, with its entry count.
const uint8_t* CurrentScancodeState(int& count);

}  // namespace platform
