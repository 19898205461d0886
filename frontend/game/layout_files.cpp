/*
 * Reads and writes a layout folder's files and turns every failure into a line of user text in a
 * LayoutFileResult. Saving replaces the stream file and then rewrites the package; if the package
 * write fails, an old package that would bring back older files is deleted and the outcome says
 * so. Opening extracts the package, then reads and checks the stream. Leaving puts the machine's
 * RAM into the package before placing the saved RAM file.
 */
#include "frontend/game/layout_files.h"

#include <cmath>
#include <sys/stat.h>
#include <unistd.h>

#include "core/files/safe_file.h"
#include "frontend/game/layout_package.h"

namespace {

// Example: {"a", "b", "c"} with ", " gives "a, b, c", and an empty list gives an empty string.
std::string Joined(const std::vector<std::string>& parts, const char* separator)
{
    std::string text;
    for (const std::string& part : parts) text += (text.empty() ? "" : separator) + part;
    return text;
}

}  // namespace

std::string LayoutFileResult::Message() const
{
    return Joined(problems, "\n");
}

namespace layout_files {

namespace {

// Far above the largest stream the writer makes (49,220 bytes and 16 names of 150 characters).
constexpr size_t kMaxStreamBytes = size_t{1} << 20;

enum class OldPackage { none, removed, kept };

// Removes the package that a save could not replace when the next opening would extract older files from it
// over the folder's.
OldPackage RemoveOldPackage(const std::string& folder, const std::string& packagePath)
{
    if (!LayoutPackage().WouldChange(folder, packagePath)) return OldPackage::none;
    return unlink(packagePath.c_str()) == 0 ? OldPackage::removed : OldPackage::kept;
}

}  // namespace

LayoutFileResult SaveOutcome::Result() const
{
    LayoutFileResult result;
    // A save in which every file was written reports nothing, even if notes were added; the notes
    // and the list of written files appear only beside a failure.
    if (unwritten_.empty()) return result;
    for (const std::string& path : unwritten_) result.problems.push_back("Could not write " + path);
    result.problems.insert(result.problems.end(), notes_.begin(), notes_.end());
    if (!written_.empty()) result.problems.push_back("Saved: " + Joined(written_, ", "));
    return result;
}

void WriteStreamAndPackage(const std::string& folder, const std::vector<uint8_t>& stream,
                           SaveOutcome& outcome)
{
    const std::string streamPath = folder + kLayoutStreamFile;
    const std::string packagePath = folder + kLayoutPackageFile;
    // The stream is written whatever happens to the package afterwards, and each path's success is
    // recorded in the outcome separately.
    outcome.Add(streamPath, files::ReplaceFile(streamPath, stream.data(), stream.size()));
    const bool packageWritten = LayoutPackage().Write(folder, packagePath);
    outcome.Add(packagePath, packageWritten);
    if (packageWritten) return;
    switch (RemoveOldPackage(folder, packagePath)) {
        case OldPackage::none:
            break;
        case OldPackage::removed:
            outcome.Note("The older " + packagePath +
                         " was removed, so that the next opening does not bring back older files.");
            break;
        case OldPackage::kept:
            outcome.Note("The older " + packagePath +
                         " could not be removed: the next opening brings back the files it holds.");
            break;
    }
}

LayoutFileResult ExtractPackage(const std::string& folder)
{
    LayoutFileResult result;
    const std::string packagePath = folder + kLayoutPackageFile;
    const LayoutPackage package;
    const ExtractResult extract = package.Extract(folder, packagePath);
    // Unreadable and damaged are separate cases: a damaged package still had its leading entries
    // extracted, and EntryName names the entry where extraction stopped.
    if (extract.file == PackageFile::unreadable)
        result.problems.push_back("The layout package " + packagePath +
                                  " could not be read: nothing was extracted.");
    if (extract.file == PackageFile::read && !extract.complete)
        result.problems.push_back("The layout package " + packagePath +
                                  " is damaged: " + package.EntryName(extract.entriesRead) +
                                  " and the entries after it were not extracted.");
    if (!extract.skipped.empty())
        result.problems.push_back("Not extracted from " + packagePath +
                                  ", as they are damaged or larger than a layout file can be: " +
                                  Joined(extract.skipped, ", ") + ".");
    for (const std::string& path : extract.unwritten) result.problems.push_back("Could not write " + path);
    return result;
}

StreamFile ReadStream(const std::string& folder)
{
    StreamFile stream;
    const std::string path = folder + kLayoutStreamFile;
    struct stat info;
    // lstat tells whether anything is at the path without following a link, so a file that is
    // present but unreadable is reported rather than treated as absent.
    stream.found = lstat(path.c_str(), &info) == 0;
    stream.read = stream.found && files::ReadRegularFile(path, kMaxStreamBytes, stream.bytes);
    return stream;
}

LayoutFileResult CheckStream(const std::string& folder, const StreamFile& stream, bool intact)
{
    LayoutFileResult result;
    const std::string path = folder + kLayoutStreamFile;
    // A stream that was never found produces no problem, so a layout without one opens silently.
    if (stream.found && !stream.read)
        result.problems.push_back("The layout file " + path + " could not be read.");
    else if (stream.read && !intact)
        result.problems.push_back("The layout file " + path +
                                  " is damaged: the layout was read only as far as it is whole.");
    return result;
}

LayoutFileResult KeepRamAtLeaving(const std::string& folder, const std::vector<uint8_t>& ram,
                                  const std::function<void()>& written)
{
    LayoutFileResult result;
    const std::string ramPath = folder + kRamFile;
    const std::string lost =
        "Could not write " + ramPath + ": the next opening does not have the machine's RAM as it was left.";
    // An empty RAM image is reported as lost without touching the package.
    if (ram.empty()) {
        result.problems.push_back(lost);
        return result;
    }
    const std::string packagePath = folder + kLayoutPackageFile;
    // The RAM goes into the package first, because the package's copy is what the next opening
    // extracts.
    if (!LayoutPackage().ReplaceEntry(packagePath, kRamFile, ram)) {
        // The package restores its older RAM at the next opening: a newer "RAM" file would only be undone.
        unlink((folder + kSavedRamFile).c_str());
        result.problems.push_back("Could not keep the machine's RAM in " + packagePath +
                                  ": the next opening restores the RAM of the last save.");
        return result;
    }
    // The callback runs once after the package holds the RAM and again after the saved RAM file is
    // placed, even when placing it failed.
    if (written) written();
    if (!PlaceSavedRam(folder)) result.problems.push_back(lost);
    if (written) written();
    return result;
}

void Add(LayoutFileResult& result, const LayoutFileResult& more)
{
    result.problems.insert(result.problems.end(), more.problems.begin(), more.problems.end());
}

void LimitReelOffsets(LayoutRecords& records)
{
    for (ReelRecord& reel : records.reels) {
        // Example: with steps 20, an offset of 25 becomes 19 and -3 becomes 0; a reel with no
        // steps always gets offset 0.
        if (reel.steps == 0 || reel.offset < 0)
            reel.offset = 0;
        else if (reel.offset >= reel.steps)
            reel.offset = reel.steps - 1;
    }
}

ViewTransform FitView(const LayoutRect& viewRect, uint8_t scaling, float screenHeight)
{
    ViewTransform view;
    view.scale = 1.0f;
    // Example: a view rectangle 540 high on a 1080-high screen gives scale 2. A scaling flag of 0,
    // a height of 0 or less, or a non-finite result keeps scale 1.
    const float fitted = 1.0f / viewRect.h * screenHeight;
    if (scaling != 0 && viewRect.h > 0 && std::isfinite(fitted) && fitted > 0) view.scale = fitted;
    return view;
}

}  // namespace layout_files
