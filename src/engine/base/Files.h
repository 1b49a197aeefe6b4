#pragma once

#include "engine/base/Bytes.h"

#include <filesystem>
#include <string>
#include <vector>

/// Whole-file operations. Every failure is an IoError that names the path.
namespace Engine::Files {

using Path = std::filesystem::path;

bool Exists(const Path& path);
bool IsFolder(const Path& path);
uint64_t Size(const Path& file);
Bytes Read(const Path& file);
std::string ReadText(const Path& file);

/// Makes or replaces the file, and its folders. After a crash it has either its old contents or the new.
void Write(const Path& file, ByteView contents);
void WriteText(const Path& file, std::string_view contents);
void AppendText(const Path& file, std::string_view contents);
/// A process killed between writing a file's draft and renaming it leaves the draft (".PID-N.tmp"). Removes those whose
/// writer is gone: a live writer may be about to rename its own. Writing sweeps a folder once a run by itself.
void RemoveDeadDrafts(const Path& folder);

/// Makes the parents too.
void CreateFolder(const Path& folder);
/// Replaces a file that is already at `to`.
void Move(const Path& from, const Path& to);
/// Removes a file or an empty folder; false when there was none.
bool Remove(const Path& path);
/// Removes a folder with all in it; false when there was none.
bool RemoveAll(const Path& path);

/// Sorted. A missing folder is empty.
std::vector<Path> List(const Path& folder);
/// The files at every depth, sorted.
std::vector<Path> ListRecursively(const Path& folder);

/// Whether a name from outside, which may have sub-folders, can only lead to something within its folder.
bool StaysInside(std::string_view name);
/// Joins the two, and refuses a name that does not stay inside.
Path Inside(const Path& folder, std::string_view name);

} // namespace Engine::Files
