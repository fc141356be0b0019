// Renames with RENAME_NOREPLACE (or link + unlink where the file system lacks
// it), deletes, and the program's folder; see fileops.h.
#include "fileops.h"

#include <cerrno>
#include <algorithm>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <linux/limits.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

#include <QCoreApplication>

namespace platform {
namespace {

FileResult fromErrno(int e)
{
    FileResult r;
    r.error = e;
    if (e != 0) r.reason = std::strerror(e);
    return r;
}

// "?" is one byte, "*" any run of bytes, all else literal; independent of the locale.
bool wildcardMatch(const char* p, const char* s)
{
    const char* star = nullptr;
    const char* resume = nullptr;
    while (*s) {
        if (*p == '?' || (*p != '*' && *p == *s)) {
            ++p;
            ++s;
        } else if (*p == '*') {
            star = p++;
            resume = s;
        } else if (star) {
            p = star + 1;
            s = ++resume;
        } else {
            return false;
        }
    }
    while (*p == '*') ++p;
    return *p == '\0';
}

struct HookState {
    RenameHook hook;
    long calls = 0;
};

HookState& hookState()
{
    static HookState state;
    return state;
}

// The errno the test hook injects for this call, or 0.
int hookFault(const std::string& from, const std::string& to)
{
    HookState& s = hookState();
    if (!s.hook) return 0;
    return s.hook(++s.calls, from, to);
}

std::string& folderOverride()
{
    static std::string folder;
    return folder;
}

std::string exeFolder()
{
    if (QCoreApplication::instance()) {
        const QString dir = QCoreApplication::applicationDirPath();
        if (!dir.isEmpty()) return dir.toStdString();
    }
    char buf[PATH_MAX + 1] = {};
    const ssize_t n = ::readlink("/proc/self/exe", buf, PATH_MAX);
    if (n <= 0) return ".";
    std::string path(buf, static_cast<std::size_t>(n));
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
}

}  // namespace

void setRenameHook(RenameHook hook)
{
    hookState().hook = std::move(hook);
    hookState().calls = 0;
}

FileResult renameNoReplace(const std::string& from, const std::string& to)
{
    if (const int fault = hookFault(from, to)) return fromErrno(fault);
    if (from == to) {
        // The same name: nothing moves, but the file must be there.
        struct stat st {};
        return fromErrno(::lstat(from.c_str(), &st) == 0 ? 0 : errno);
    }
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return {};
    const int e = errno;
    if (e != EINVAL && e != ENOSYS) return fromErrno(e);
    // The file system cannot refuse a taken name by itself: a hard link can.
    if (::linkat(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), 0) != 0) return fromErrno(errno);
    if (::unlinkat(AT_FDCWD, from.c_str(), 0) != 0) {
        const int ue = errno;
        ::unlinkat(AT_FDCWD, to.c_str(), 0);  // the old name still holds the bytes
        return fromErrno(ue);
    }
    return {};
}

std::vector<std::vector<ListedFile>> listFolder(const std::vector<std::string>& patterns, FileResult* error)
{
    std::vector<std::vector<ListedFile>> lists(patterns.size());
    if (error) *error = {};
    DIR* dir = ::opendir(".");
    if (!dir) {
        if (error) *error = fromErrno(errno);
        return lists;
    }
    while (const dirent* e = ::readdir(dir)) {
        bool regular = e->d_type == DT_REG, known = regular;
        for (std::size_t i = 0; i < patterns.size(); ++i) {
            if (!wildcardMatch(patterns[i].c_str(), e->d_name)) continue;
            // The entry's type where the file system gives it; a link or an
            // unknown type is looked up once (links count as what they point to).
            if (!known) {
                known = true;
                struct stat st {};
                regular = (e->d_type == DT_LNK || e->d_type == DT_UNKNOWN) &&
                          ::fstatat(::dirfd(dir), e->d_name, &st, 0) == 0 && S_ISREG(st.st_mode);
            }
            if (regular) lists[i].push_back({e->d_name, static_cast<unsigned long long>(e->d_ino)});
        }
    }
    ::closedir(dir);
    for (std::vector<ListedFile>& list : lists)
        std::sort(list.begin(), list.end(), [](const ListedFile& a, const ListedFile& b) { return a.name < b.name; });
    return lists;
}

std::vector<std::string> namesOf(std::vector<ListedFile> listed)
{
    std::vector<std::string> names;
    names.reserve(listed.size());
    for (ListedFile& f : listed) names.push_back(std::move(f.name));
    return names;
}

std::vector<std::string> listFiles(const std::string& pattern, FileResult* error)
{
    return namesOf(std::move(listFolder({pattern}, error).front()));
}

FileResult deleteFile(const std::string& name)
{
    if (const int fault = hookFault(name, "")) return fromErrno(fault);
    return fromErrno(::unlinkat(AT_FDCWD, name.c_str(), 0) == 0 ? 0 : errno);
}

std::optional<FileId> fileId(const std::string& name)
{
    struct stat st {};
    if (::lstat(name.c_str(), &st) != 0) return std::nullopt;
    return FileId{static_cast<unsigned long long>(st.st_dev), static_cast<unsigned long long>(st.st_ino)};
}

std::string programFolder()
{
    return folderOverride().empty() ? exeFolder() : folderOverride();
}

void setProgramFolder(const std::string& folder)
{
    folderOverride() = folder;
}

FileResult enterProgramFolder()
{
    return fromErrno(::chdir(programFolder().c_str()) == 0 ? 0 : errno);
}

}  // namespace platform
