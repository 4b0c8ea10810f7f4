// The saves reach the disk only through this interface, so that tests can make any operation fail. Every operation
// throws `Failure` when it does not succeed, and names the file without its folder. Only files and folders count: a
// pipe, a device or a link to nothing in a file's place is read, copied and extended as a lost file would be.
#pragma once

#include <cstddef>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class FileSystem {
public:
    virtual ~FileSystem() = default;

    virtual bool exists(const std::string& path) = 0;
    virtual std::string read(const std::string& path) = 0;
    /// The same into `buffer`, which it enlarges where it must and never shrinks, so that one buffer serves many
    /// large files in turn; gives the bytes read, at its start.
    std::string_view readInto(const std::string& path, std::string& buffer) {
        return *readUpTo(path, buffer, std::numeric_limits<std::size_t>::max());
    }
    /// The same for a file that may hold no more than `most` bytes: none, and nothing read, where it holds more.
    virtual std::optional<std::string_view> readUpTo(const std::string& path, std::string& buffer, std::size_t most) {
        if (size(path) > most) return std::nullopt;
        buffer = read(path);
        if (buffer.size() > most) return std::nullopt;
        return buffer;
    }
    virtual std::size_t size(const std::string& path) = 0;
    /// The first `bytes` of a file, or all of it where it is shorter.
    virtual std::string head(const std::string& path, std::size_t bytes) { return read(path).substr(0, bytes); }
    /// Hands the bytes of a file to `take` in order, in slices, so that a large one needs little memory.
    virtual void scan(const std::string& path, const std::function<void(std::string_view)>& take) { take(read(path)); }
    /// The names in a folder; none when it does not exist.
    virtual std::vector<std::string> list(const std::string& folder) = 0;

    /// Replaces a file by a new one with this content. Like the next four, it makes the folder that it needs.
    virtual void write(const std::string& path, std::string_view bytes) = 0;
    virtual void append(const std::string& path, std::string_view bytes) = 0;
    virtual void copy(const std::string& from, const std::string& to) = 0;
    /// Gives the file a second name, or where the disk cannot, copies it. Since `write` replaces a file rather than
    /// changing it, the two stay as they are until one of them is written.
    virtual void link(const std::string& from, const std::string& to) = 0;
    /// Makes `to` a copy of `from` by appending what it lacks, when it holds the beginning of `from`; otherwise answers
    /// false and changes nothing.
    virtual bool extend(const std::string& from, const std::string& to) = 0;
    /// Moves a file or a folder.
    virtual void rename(const std::string& from, const std::string& to) = 0;
    /// Removes a file, or a folder with all that is in it, if it is there.
    virtual void remove(const std::string& path) = 0;
    /// Returns once every change so far would survive a loss of power.
    virtual void flush() = 0;
};

/// The file system in use: the disk, unless a test has put another in its place.
FileSystem& files();
/// Null restores the disk.
void useFileSystem(FileSystem* replacement);

/// The disk as the saves reach it below the data folder, but below `folder`: each folder under it is opened from the
/// one above and never through a link, and only files are read and written. The editor keeps its world so.
std::unique_ptr<FileSystem> diskBelow(std::string folder);
/// The first part of `path` below `folder` that is neither a folder nor a file, but a link, a pipe or a device, as
/// `folder/…/name`; none where every part is a folder or a file, or is missing. Such a part is what `diskBelow` passes
/// over, so that what stands there can be named.
std::optional<std::string> foreignPart(const std::string& folder, const std::string& path);
