#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

/// An asset is missing or wrong. The message starts with its file and, where known, the line.
class LoadError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// Asset paths are relative to `assets/`, as in "models/items/rock.glb".
namespace Files {

/// The `assets` folder beside the program, or beside the nearest folder above it.
std::filesystem::path ShippedAssets();
/// Looks in `folder` before the shipped assets, until the run ends.
void MountAssets(std::filesystem::path folder);
bool HasAsset(std::string_view path);
/// Throws LoadError when there is no such file.
std::string ReadAsset(std::string_view path);
/// Every file under `folder` with that extension, sorted, relative to `folder` and without it.
std::vector<std::string> ListAssets(std::string_view folder, std::string_view extension);

/// `$XDG_DATA_HOME/quilo`, or its usual fallback.
std::filesystem::path DefaultDataFolder();
std::optional<std::string> Read(const std::filesystem::path& file);
/// Replaces the file whole or not at all, durably. A failure is logged.
bool WriteAtomically(const std::filesystem::path& file, std::string_view contents);
/// Adds to the end of the file, which it creates if need be; false if it could not.
bool AppendTo(const std::filesystem::path& file, std::string_view contents);

}  // namespace Files
