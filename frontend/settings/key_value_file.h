// The KEY:VALUE; text format of the settings and machine files.
#pragma once

#include <cstdint>
#include <string>

// The text format of "../Config.txt" and of the .mlf machine files: items KEY:VALUE; or KEY:PART:...:LAST;
// with the section end ENDPRIMARY: and the file end END:. Each reader is a loop over these calls.
// Carriage returns read as line feeds (a CR LF pair as one line feed), so files written on any system read alike.
class KeyValueFile {
public:
    // Reads the whole file; false when it is no regular file of at most kMaxTextFileBytes or cannot be read.
    bool Open(const std::string& path);
    void SetText(std::string text);  // the same over text in memory
    void Close();

    // The characters up to the next ':' with every ';' and line feed dropped. False when the file ends first.
    bool ReadKey(std::string& key);
    // A value or last part: every character up to the next ';'. False when the file ends first.
    bool ReadValue(std::string& value);
    // A part that is not the last: every character up to the next ':'. False when the file ends first.
    bool ReadPart(std::string& part);
    // Drops a value of a key the reader does not know (up to the next ';').
    bool SkipValue();

    // "NULL" stands for a part without a value.
    static bool IsNull(const std::string& part) { return part == "NULL"; }

private:
    int Next();  // next character with CR folded into LF, or -1 at the end
    bool ReadUntil(char end, std::string& out);

    std::string text_;
    size_t position_ = 0;
};

// A decimal number read like strtol, independent of the locale: leading white space, an optional sign, digits;
// anything after the digits is ignored; no digits gives 0; values beyond 32 bits are clamped to the int32 range.
int32_t ParseNumber(const std::string& text);
