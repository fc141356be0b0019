// Folder services: the program's own folder, renames that never replace a file,
// and deletes. Every name is bare and resolved in the current folder, which the
// main window makes the program's folder before it lists or changes anything.
//
#pragma once

#include <compare>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// The outcome of one file operation. `error` is 0 on success, otherwise the
// system's errno; `reason` is the system's own wording of it.
struct FileResult {
    int error = 0;
    std::string reason;
    explicit operator bool() const { return error == 0; }
};

// Renames `from` to `to` in the current folder and never replaces an existing
// file: a taken name fails with EEXIST and leaves both files as they were.
// Renaming a file to its own name succeeds when the file exists.
FileResult renameNoReplace(const std::string& from, const std::string& to);

// The regular files of the current folder whose names match `pattern`, in
// ascending byte order. In the pattern "?" stands for exactly one byte and
// "*" for any run of characters; every other character stands for itself
// (case-sensitive). Folders and other non-files are left out.
// When the folder cannot be read, `error` (if given) receives why.
std::vector<std::string> listFiles(const std::string& pattern, FileResult* error = nullptr);

// A file as the folder lists it: its name and the serial number the folder
// gives it. Two names of one file in one folder have the same serial; two
// names with the same serial are one file only where fileId says so.
struct ListedFile {
    std::string name;
    unsigned long long serial = 0;
};

// One pass over the current folder for several patterns: for each pattern, in
// its place, what listFiles would give for it, with each file's serial.
std::vector<std::vector<ListedFile>> listFolder(const std::vector<std::string>& patterns, FileResult* error = nullptr);

// The names of a listing, in its order.
std::vector<std::string> namesOf(std::vector<ListedFile> listed);

// Deletes the file `name` in the current folder.
FileResult deleteFile(const std::string& name);

// Which file a name stands for: two names with the same identity are hard
// links of one file. A symbolic link is a file of its own here.
struct FileId {
    unsigned long long device = 0;
    unsigned long long inode = 0;
    auto operator<=>(const FileId&) const = default;
};

// The identity of `name` in the current folder, or nothing when it cannot be had.
std::optional<FileId> fileId(const std::string& name);

// Test seam: a hook called before every renameNoReplace and deleteFile. It gets
// the 1-based index of the call since the hook was set, the name and the new
// name ("" for a delete), and returns 0 to go on or an errno, which the call
// then reports as its failure without touching the file. An empty hook (the
// default) removes it.
using RenameHook = std::function<int(long index, const std::string& from, const std::string& to)>;
void setRenameHook(RenameHook hook);

// The folder that holds the program file (absolute). Tests may put another
// folder in its place with setProgramFolder.
std::string programFolder();
void setProgramFolder(const std::string& folder);

// Makes the program's folder the current drive and folder.
FileResult enterProgramFolder();

}  // namespace platform
