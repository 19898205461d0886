/*
 * Reads display settings from a KeyValueFile key by key until END:, the end of the text, or a
 * value cut off by that end. The byte-sized keys are matched through a table of member pointers,
 * SCREENSIZE is read as two parts, and unknown keys are skipped. The file is then closed and the
 * size raised to its minimum.
 */
#include "frontend/settings/display_settings.h"

#include <algorithm>
#include <string>

#include "frontend/settings/key_value_file.h"

namespace {

// Pairs a key name with the DisplaySettings field it sets, so one loop covers all four byte-sized
// keys.
struct ByteKey {
    const char* name;
    uint8_t DisplaySettings::*field;
};

// Keys in the order they are tried.
const ByteKey kByteKeys[] = {
    {"FULLSCREEN", &DisplaySettings::fullscreen},
    {"SCALING", &DisplaySettings::scaling},
    {"FILTERTYPE", &DisplaySettings::filterType},
    {"FILTERMODIFIER", &DisplaySettings::filterModifier},
};

// Reads one key's value; false when the file ended.
bool ReadKnownKey(KeyValueFile& file, const std::string& key, DisplaySettings& settings, bool& known)
{
    std::string value;
    known = true;
    for (const ByteKey& byteKey : kByteKeys) {
        if (key == byteKey.name) {
            const bool complete = file.ReadValue(value);
            // The value is stored even when the file ended inside it. A value of 300 keeps only
            // its low byte, 44.
            settings.*byteKey.field = static_cast<uint8_t>(ParseNumber(value));
            return complete;
        }
    }
    if (key == "SCREENSIZE") {
        if (!file.ReadPart(value)) return false;
        settings.screenWidth = static_cast<uint16_t>(ParseNumber(value));
        const bool complete = file.ReadValue(value);
        settings.screenHeight = static_cast<uint16_t>(ParseNumber(value));
        return complete;
    }
    known = false;
    return true;
}

}  // namespace

void ReadDisplaySettings(KeyValueFile& file, DisplaySettings& settings)
{
    std::string key;
    while (file.ReadKey(key)) {
        if (key == "END") break;
        if (key == "ENDPRIMARY") continue;
        bool known = false;
        if (!ReadKnownKey(file, key, settings, known)) break;
        if (!known && !file.SkipValue()) break;
    }
    file.Close();
    settings.screenWidth = std::max(settings.screenWidth, kMinimumScreenWidth);
    settings.screenHeight = std::max(settings.screenHeight, kMinimumScreenHeight);
}
