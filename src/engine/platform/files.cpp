/*
 * Finds assets through an ordered list of folders, and reads and writes other files by their full
 * path. Asset lookups share one list for the run, which starts with the shipped folder, and the
 * first folder that has the file wins. A whole-file save goes to a temporary file, is synced, and
 * only then renamed over the old one, while appending works on the file itself. A missing asset
 * throws LoadError; plain reads and writes report failure in their result.
 */
#include "engine/platform/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <set>

#include "engine/base/log.h"
#include "engine/base/per_run.h"

namespace fs = std::filesystem;

namespace Files {
namespace {

struct AssetFolders {
    std::vector<fs::path> inSearchOrder{ShippedAssets()};
};
PerRun<AssetFolders> assetFolders;

std::optional<fs::path> Locate(std::string_view path) {
    for (const fs::path& folder : assetFolders->inSearchOrder) {
        std::error_code ignored;
        if (fs::is_regular_file(folder / path, ignored)) return folder / path;
    }
    return std::nullopt;
}

bool WriteAll(int descriptor, std::string_view contents) {
    while (!contents.empty()) {
        const ssize_t written = write(descriptor, contents.data(), contents.size());
        // An interrupted call returns -1 and is tried again. The clamp below then removes nothing,
        // where -1 as an unsigned length would drop everything. If 4 of 10 bytes are taken, the
        // next round writes the other 6.
        if (written < 0 && errno != EINTR) return false;
        contents.remove_prefix(std::max<ssize_t>(written, 0));
    }
    return true;
}

/// A fresh file, even where something else lies in its place: a link there would have the write
/// land wherever it points.
bool WriteAndSync(const fs::path& file, std::string_view contents) {
    unlink(file.c_str());
    const int descriptor = open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (descriptor < 0) return false;
    // The contents must reach the disk before the caller renames the file, or a power cut could
    // leave the new name on incomplete data.
    const bool written = WriteAll(descriptor, contents) && fsync(descriptor) == 0;
    // Closing comes first in the condition so that it also happens after a failed write.
    return close(descriptor) == 0 && written;
}

/// Makes a rename last through a power cut. Without it the old file is still whole, so no result.
void SyncFolder(const fs::path& folder) {
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return;
    fsync(descriptor);
    close(descriptor);
}

}  // namespace

fs::path ShippedAssets() {
    fs::path folder = fs::read_symlink("/proc/self/exe");
    // The parent is taken before the test, so the program's own folder is tried first and the root
    // last. For /opt/game/bin/app that is /opt/game/bin, /opt/game, /opt and then /.
    while (folder.has_relative_path()) {
        folder = folder.parent_path();
        if (fs::is_directory(folder / "assets")) return folder / "assets";
    }
    throw LoadError("assets: no such folder beside or above the program");
}

void MountAssets(fs::path folder) {
    std::vector<fs::path>& folders = assetFolders->inSearchOrder;
    // The folder mounted last is searched first, so its files hide those of the same name further
    // on.
    folders.insert(folders.begin(), std::move(folder));
}

bool HasAsset(std::string_view path) {
    return Locate(path).has_value();
}

std::string ReadAsset(std::string_view path) {
    const std::optional<fs::path> file = Locate(path);
    if (!file) throw LoadError(fmt::format("{}: no such file", path));
    std::optional<std::string> contents = Read(*file);
    if (!contents) throw LoadError(fmt::format("{}: cannot be read", path));
    return std::move(*contents);
}

std::vector<std::string> ListAssets(std::string_view folder, std::string_view extension) {
    // The set sorts the names and merges a file that several folders have into one entry.
    std::set<std::string> names;
    for (const fs::path& root : assetFolders->inSearchOrder) {
        std::error_code missing;
        // A root without this folder gives an empty iteration, not an exception.
        for (const fs::directory_entry& entry :
             fs::recursive_directory_iterator(root / folder, missing)) {
            const fs::path& file = entry.path();
            if (file.extension() != extension) continue;
            // With `folder` "models", models/items/rock.glb becomes "items/rock". The extension
            // compared above includes its dot.
            names.insert(file.lexically_relative(root / folder).replace_extension());
        }
    }
    return {names.begin(), names.end()};
}

fs::path DefaultDataFolder() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && *dataHome) return fs::path(dataHome) / "quilo";
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / ".local/share/quilo";
}

std::optional<std::string> Read(const fs::path& file) {
    std::error_code error;
    const uintmax_t size = fs::file_size(file, error);
    if (error) return std::nullopt;
    std::string contents(size, '\0');
    std::ifstream stream(file, std::ios::binary);
    // An empty file gives an empty string, not nullopt. One that shrank since its size was taken
    // fails here.
    if (!stream.read(contents.data(), static_cast<std::streamsize>(size))) return std::nullopt;
    return contents;
}

bool WriteAtomically(const fs::path& file, std::string_view contents) {
    std::error_code ignored;
    fs::create_directories(file.parent_path(), ignored);
    // It lies beside the target because a rename replaces a file in one step only within one file
    // system.
    const fs::path temporary = fs::path(file) += ".new";
    if (!WriteAndSync(temporary, contents) || rename(temporary.c_str(), file.c_str()) != 0) {
        Log::Error("Could not save {}: {}", file.string(), std::strerror(errno));
        unlink(temporary.c_str());
        return false;
    }
    SyncFolder(file.parent_path());
    return true;
}

bool AppendTo(const fs::path& file, std::string_view contents) {
    // With O_NOFOLLOW, opening a link fails with ELOOP, which the branch below relies on.
    constexpr int kFlags = O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC;
    int descriptor = open(file.c_str(), kFlags, 0644);
    // A link in its place is replaced, as a rename over it would be, and what it points at is left.
    if (descriptor < 0 && errno == ELOOP && unlink(file.c_str()) == 0) {
        descriptor = open(file.c_str(), kFlags | O_EXCL, 0644);
    }
    if (descriptor < 0) return false;
    // False can mean that part of `contents` was already added.
    const bool written = WriteAll(descriptor, contents);
    return close(descriptor) == 0 && written;
}

}  // namespace Files
