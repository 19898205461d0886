/*
 * Turns a script into a queue of dialog answers. Load or SetText splits the text into non-empty
 * lines and resets the read position. Each Next call then uses up one line, logs it and checks
 * that its first word fits the kind of dialog being shown. A line that does not fit still uses up
 * its place in the queue.
 */
#include "platform/dialog_script.h"

#include <cstdint>
#include <cstdio>

#include "core/files/safe_file.h"

namespace platform {

namespace {

constexpr size_t kMaxScriptBytes = size_t(1) << 20;

std::vector<std::string> Split(const std::string& text, char separator)
{
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        const size_t end = text.find(separator, start);
        // Every separator yields a part, so "a\t\tb" gives an empty middle path, and text with no
        // separator gives itself as the only part.
        parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) return parts;
        start = end + 1;
    }
}

DialogAnswer Cancelled()
{
    return {};
}

}  // namespace

bool DialogScript::Load(const std::string& path)
{
    std::vector<uint8_t> bytes;
    if (!files::ReadRegularFile(path, kMaxScriptBytes, bytes)) return false;
    SetText(std::string(bytes.begin(), bytes.end()));
    return true;
}

void DialogScript::SetText(const std::string& text)
{
    lines_.clear();
    next_ = 0;
    for (std::string line : Split(text, '\n')) {
        // The CR of a CR LF line ending is stripped before the emptiness check, so blank lines in
        // either format are skipped.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty()) lines_.push_back(line);
    }
}

DialogAnswer DialogScript::Next(DialogKind kind)
{
    if (next_ >= lines_.size()) {
        std::fprintf(stderr, "File dialog (script): no answer left, cancelled\n");
        return Cancelled();
    }
    const std::string& line = lines_[next_++];
    std::fprintf(stderr, "File dialog (script): %s\n", line.c_str());
    if (line == "cancel") return Cancelled();
    const size_t space = line.find(' ');
    const std::string word = line.substr(0, space);
    const bool fits =
        (word == "open" && kind != DialogKind::kSave) || (word == "save" && kind == DialogKind::kSave);
    // A bare "open" or "save" with no path after it also cancels the dialog.
    if (!fits || space == std::string::npos) {
        std::fprintf(stderr, "File dialog (script): \"%s\" does not answer this dialog, cancelled\n",
                     line.c_str());
        return Cancelled();
    }
    DialogAnswer answer;
    answer.outcome = DialogOutcome::kChosen;
    answer.paths = Split(line.substr(space + 1), '\t');
    return answer;
}

}  // namespace platform
