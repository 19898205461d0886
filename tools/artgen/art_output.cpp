/*
 * Writes generated artwork under the root folder and keeps a list of every relative path it wrote,
 * in order.
 */
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "artwork.h"
#include "image_files.h"

namespace artgen {

void ArtOutput::image(const std::string& relative, const Canvas& canvas)
{
    // The path is recorded only after saveImage returns.
    saveImage(root_ + "/" + relative, canvas);
    written_.push_back(relative);
}

void ArtOutput::text(const std::string& relative, const std::string& contents)
{
    file(relative, std::vector<uint8_t>(contents.begin(), contents.end()));
}

void ArtOutput::file(const std::string& relative, const std::vector<uint8_t>& bytes)
{
    const std::filesystem::path path = root_ + "/" + relative;
    // Missing parent folders are created first.
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    // If the write fails, it throws before the path is recorded, so written() lists only files
    // that were written.
    if (!out) throw std::runtime_error("cannot write " + path.string());
    written_.push_back(relative);
}

}  // namespace artgen
