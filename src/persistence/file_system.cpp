#include "persistence/file_system.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <optional>
#include <set>
#include <span>
#include <utility>

#include "base/large_pages.h"
#include "base/resources.h"
#include "persistence/saves.h"

namespace fs = std::filesystem;

namespace {

/// Large files are read in slices, so that two logs of tens of megabytes need no more memory than this.
constexpr std::size_t slice = 1 << 20;

/// The message may be sent as an error report, so it never holds a folder.
void check(std::error_code error, const fs::path& path) {
    if (error) fail(path.filename().string() + ": " + error.message());
}
void require(bool done, const fs::path& path) {
    if (!done) check({errno, std::generic_category()}, path);
}

/// A descriptor that closes itself.
class Descriptor {
public:
    explicit Descriptor(int descriptor = -1) : descriptor_(descriptor) {}
    Descriptor(Descriptor&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept {
        std::swap(descriptor_, other.descriptor_);
        return *this;
    }
    ~Descriptor() {
        if (descriptor_ >= 0) ::close(descriptor_);
    }
    int get() const { return descriptor_; }
    bool isOpen() const { return descriptor_ >= 0; }
    int release() { return std::exchange(descriptor_, -1); }

private:
    int descriptor_;
};

/// The name of one part of a path in the folder that holds it. Every folder on the way is opened from the one above
/// it, down from the data folder, and never through a link: what a link in a folder's place leads to lies outside
/// the data folder, and the saves neither read nor change anything there.
struct Place {
    Descriptor folder;
    std::string name; ///< "." for the data folder itself.
    fs::path path;

    /// What stands there, the link itself where it is one; none when nothing does.
    std::optional<struct stat> facts() const {
        struct stat facts {};
        if (::fstatat(folder.get(), name.c_str(), &facts, AT_SYMLINK_NOFOLLOW) == 0) return facts;
        require(errno == ENOENT || errno == ENOTDIR, path);
        return std::nullopt;
    }
    bool holdsFile() const {
        const auto found = facts();
        return found && S_ISREG(found->st_mode);
    }
    /// Whether a file stands there that has other names too. The game never gives a file that it appends to a second
    /// name, so such a file may be one outside the data folder.
    bool holdsSharedFile() const {
        const auto found = facts();
        return found && S_ISREG(found->st_mode) && found->st_nlink > 1;
    }
    /// Removes what stands there, the link itself where it is one, and all within it where it is a folder. Gives
    /// whether there was anything.
    bool clear() const {
        const auto found = facts();
        if (!found) return false;
        if (S_ISDIR(found->st_mode)) {
            if (name == ".") fail("the data folder is not removed");
            Place inner{openFolder(folder.get(), name, path), "", path};
            DIR* listing = ::fdopendir(::dup(inner.folder.get()));
            require(listing != nullptr, path);
            std::vector<std::string> names;
            while (const dirent* entry = ::readdir(listing)) {
                const std::string_view entryName = entry->d_name;
                if (entryName != "." && entryName != "..") names.emplace_back(entryName);
            }
            ::closedir(listing);
            for (const std::string& innerName : names) {
                inner.name = innerName;
                inner.path = path / innerName;
                inner.clear();
            }
            require(::unlinkat(folder.get(), name.c_str(), AT_REMOVEDIR) == 0 || errno == ENOENT, path);
        } else {
            require(::unlinkat(folder.get(), name.c_str(), 0) == 0 || errno == ENOENT, path);
        }
        return true;
    }

    /// A folder within another, or none when there is none or something else stands in its place.
    static Descriptor openFolder(int within, const std::string& name, const fs::path& path) {
        Descriptor opened(::openat(within, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        require(opened.isOpen() || errno == ENOENT || errno == ENOTDIR || errno == ELOOP, path);
        return opened;
    }
};

/// The folders in which a folder was made on the way to a place, so that the disk can be told to keep them.
using MadeIn = std::vector<fs::path>;

/// Where a path leads. A path of the data folder (`top`) is followed from the data folder down; any other, as a
/// test's files are, from the folder that holds its last part. None when a folder on the way is missing or is no
/// folder. `made`, if given, asks for the folders on the way to be made: what stands in a folder's place is no folder
/// of the game, and gives way to one.
std::optional<Place> placeOf(const fs::path& path, MadeIn* made, const std::string& top) {
    const std::string text = path.string();
    fs::path start;
    std::string rest;
    if (!top.empty() && (text == top || text.starts_with(top + "/"))) {
        start = top;
        rest = text.substr(top.size());
    } else {
        start = path.parent_path().empty() ? fs::path(".") : path.parent_path();
        rest = path.filename().string();
    }
    Descriptor folder(::open(start.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folder.isOpen() && errno == ENOENT && made) {
        std::error_code error;
        if (fs::create_directories(start, error)) made->push_back(start.parent_path());
        check(error, start);
        folder = Descriptor(::open(start.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    }
    if (!folder.isOpen()) {
        if (errno == ENOENT || errno == ENOTDIR) return std::nullopt;
        require(false, start);
    }
    std::vector<std::string> parts;
    for (const fs::path& part : fs::path(rest)) {
        const std::string name = part.string();
        if (name.empty() || name == "/") continue;
        if (name == "." || name == "..") fail(text + ": not a path of the saves");
        parts.push_back(name);
    }
    if (parts.empty()) return Place{std::move(folder), ".", start};
    fs::path reached = start;
    for (std::size_t i = 0; i + 1 < parts.size(); ++i) {
        reached /= parts[i];
        Descriptor inner = Place::openFolder(folder.get(), parts[i], reached);
        if (!inner.isOpen() && made) {
            const Place standing{Descriptor(::dup(folder.get())), parts[i], reached};
            standing.clear();
            require(::mkdirat(folder.get(), parts[i].c_str(), 0700) == 0 || errno == EEXIST, reached);
            made->push_back(reached.parent_path());
            inner = Place::openFolder(folder.get(), parts[i], reached);
            require(inner.isOpen(), reached);
        }
        if (!inner.isOpen()) return std::nullopt;
        folder = std::move(inner);
    }
    return Place{std::move(folder), parts.back(), path};
}

/// The place of a file that is about to be read: failing as a lost file would when there is none.
Place reachable(const fs::path& path, const std::string& top) {
    std::optional<Place> place = placeOf(path, nullptr, top);
    if (!place) check(std::make_error_code(std::errc::no_such_file_or_directory), path);
    return std::move(*place);
}

class OpenFile {
public:
    /// Only a file, or a folder when asked, never a pipe or a device that someone put in its place: those could hold
    /// a read or a write for ever, or feed it without end; and never through a link. The descriptor never waits, so
    /// that even the opening of a pipe returns.
    OpenFile(const Place& place, int flags, bool orFolder = false)
        : path_(place.path),
          descriptor_(
              ::openat(place.folder.get(), place.name.c_str(), flags | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW, 0600)) {
        require(descriptor_ >= 0);
        struct stat facts {};
        require(::fstat(descriptor_, &facts) == 0);
        if (!S_ISREG(facts.st_mode) && !(orFolder && S_ISDIR(facts.st_mode)))
            fail(path_.filename().string() + ": not a file");
    }
    OpenFile(const OpenFile&) = delete;
    ~OpenFile() {
        if (descriptor_ >= 0) ::close(descriptor_);
    }

    void write(std::string_view bytes) {
        while (!bytes.empty()) {
            const ssize_t written = ::write(descriptor_, bytes.data(), bytes.size());
            require(written >= 0 || errno == EINTR);
            if (written > 0) bytes.remove_prefix(written);
        }
    }
    std::size_t size() const {
        struct stat facts {};
        require(::fstat(descriptor_, &facts) == 0);
        return facts.st_size;
    }
    /// Fills `bytes` from `offset` on; fails at the end of the file.
    void readAt(std::span<char> bytes, std::size_t offset) const {
        while (!bytes.empty()) {
            const ssize_t read = ::pread(descriptor_, bytes.data(), bytes.size(), static_cast<off_t>(offset));
            require(read > 0 || (read < 0 && errno == EINTR));
            if (read > 0) bytes = bytes.subspan(read), offset += read;
        }
    }

    /// Writes all of another file after what this one holds, by the system where it can, so that the bytes need not
    /// pass through the program.
    void copyFrom(const OpenFile& source) {
        const std::size_t total = source.size();
        std::size_t at = 0;
        for (loff_t from = 0; at < total;) {
            const ssize_t copied = ::copy_file_range(source.descriptor_, &from, descriptor_, nullptr, total - at, 0);
            if (copied <= 0) break;
            at += copied;
        }
        std::string bytes(std::min(slice, total - at), '\0');
        for (; at < total; at += bytes.size()) {
            bytes.resize(std::min(slice, total - at));
            source.readAt(bytes, at);
            write(bytes);
        }
    }

    /// Lets the disk begin its work, so that `sync` waits for many files at once.
    void startWriting() const { ::sync_file_range(descriptor_, 0, 0, SYNC_FILE_RANGE_WRITE); }
    void sync() { require(::fsync(descriptor_) == 0); }
    void close() { require(::close(std::exchange(descriptor_, -1)) == 0); }

private:
    void require(bool done) const { ::require(done, path_); }

    fs::path path_;
    int descriptor_;
};

class Disk : public FileSystem {
public:
    /// The disk below the data folder, or below `top` where it is given.
    explicit Disk(std::optional<std::string> top = std::nullopt) : top_(std::move(top)) {}

    /// A pipe, a device or a link in a file's place is no file of ours: it reads as a lost one; so does a file behind
    /// a link in a folder's place.
    bool exists(const std::string& path) override {
        const std::optional<Place> place = placeOf(path, nullptr, top());
        if (!place) return false;
        const auto facts = place->facts();
        return facts && (S_ISREG(facts->st_mode) || S_ISDIR(facts->st_mode));
    }
    std::string read(const std::string& path) override {
        const OpenFile file(reachable(path, top()), O_RDONLY);
        std::string bytes(file.size(), '\0');
        file.readAt(bytes, 0);
        return bytes;
    }
    std::optional<std::string_view> readUpTo(const std::string& path, std::string& buffer, std::size_t most) override {
        const OpenFile file(reachable(path, top()), O_RDONLY);
        const std::size_t size = file.size();
        if (size > most) return std::nullopt;
        memory::enlargeOnLargePages(buffer, size);
        file.readAt({buffer.data(), size}, 0);
        return std::string_view(buffer.data(), size);
    }
    std::size_t size(const std::string& path) override { return OpenFile(reachable(path, top()), O_RDONLY).size(); }
    std::string head(const std::string& path, std::size_t bytes) override {
        const OpenFile file(reachable(path, top()), O_RDONLY);
        std::string start(std::min(bytes, file.size()), '\0');
        file.readAt(start, 0);
        return start;
    }
    void scan(const std::string& path, const std::function<void(std::string_view)>& take) override {
        const OpenFile file(reachable(path, top()), O_RDONLY);
        std::string bytes(slice, '\0');
        for (std::size_t at = 0, total = file.size(); at < total; at += slice) {
            const std::size_t length = std::min(slice, total - at);
            file.readAt({bytes.data(), length}, at);
            take(std::string_view(bytes).substr(0, length));
        }
    }

    std::vector<std::string> list(const std::string& folder) override {
        std::vector<std::string> names;
        const std::optional<Place> place = placeOf(folder, nullptr, top());
        if (!place) return names;
        Descriptor opened = Place::openFolder(place->folder.get(), place->name, place->path);
        if (!opened.isOpen()) return names;
        DIR* listing = ::fdopendir(opened.release());
        require(listing != nullptr, folder);
        while (const dirent* entry = ::readdir(listing)) {
            const std::string_view name = entry->d_name;
            if (name != "." && name != "..") names.emplace_back(name);
        }
        ::closedir(listing);
        return names;
    }

    void write(const std::string& path, std::string_view bytes) override { put(path, bytes, O_TRUNC); }
    void append(const std::string& path, std::string_view bytes) override { put(path, bytes, O_APPEND); }

    void copy(const std::string& from, const std::string& to) override {
        const Place target = prepare(to);
        target.clear();
        const std::optional<Place> source = placeOf(from, nullptr, top());
        if (!source || !source->holdsFile()) return;
        const OpenFile in(*source, O_RDONLY);
        OpenFile out(target, O_WRONLY | O_CREAT | O_EXCL);
        out.copyFrom(in);
        out.startWriting();
        out.close();
    }

    void link(const std::string& from, const std::string& to) override {
        const Place target = prepare(to);
        target.clear();
        const std::optional<Place> source = placeOf(from, nullptr, top());
        if (!source || !source->holdsFile()) return;
        if (::linkat(source->folder.get(), source->name.c_str(), target.folder.get(), target.name.c_str(), 0) != 0)
            copy(from, to);
    }

    bool extend(const std::string& from, const std::string& to) override {
        const OpenFile source(reachable(from, top()), O_RDONLY);
        // What someone put in the file's place, a link or a pipe, holds no beginning of ours: the file is written anew.
        const std::optional<Place> existing = placeOf(to, nullptr, top());
        if (!existing || !existing->holdsFile() || existing->holdsSharedFile()) return false;
        OpenFile target(*existing, O_RDWR | O_APPEND);
        const std::size_t had = target.size(), total = source.size();
        if (had > total) return false;
        std::string theirs(slice, '\0'), ours(slice, '\0');
        for (std::size_t at = 0; at < had; at += slice) {
            const std::size_t length = std::min(slice, had - at);
            source.readAt({theirs.data(), length}, at);
            target.readAt({ours.data(), length}, at);
            if (theirs.compare(0, length, ours, 0, length) != 0) return false;
        }
        prepare(to);
        for (std::size_t at = had; at < total; at += slice) {
            const std::size_t length = std::min(slice, total - at);
            source.readAt({theirs.data(), length}, at);
            target.write({theirs.data(), length});
        }
        target.startWriting();
        target.close();
        return true;
    }

    void rename(const std::string& from, const std::string& to) override {
        const Place target = prepare(to);
        const Place source = reachable(from, top());
        unflushed_.insert(fs::path(from).parent_path());
        require(::renameat(source.folder.get(), source.name.c_str(), target.folder.get(), target.name.c_str()) == 0,
                from);
    }

    void remove(const std::string& path) override {
        const std::optional<Place> place = placeOf(path, nullptr, top());
        if (place && place->clear()) unflushed_.insert(fs::path(path).parent_path());
    }

    void flush() override {
        for (const fs::path& path : unflushed_) {
            // Only files and folders hold what a save wrote; a pipe moved aside holds nothing of it.
            const std::optional<Place> place = placeOf(path, nullptr, top());
            if (!place) continue;
            const auto facts = place->facts();
            if (!facts || !(S_ISREG(facts->st_mode) || S_ISDIR(facts->st_mode))) continue;
            OpenFile file(*place, O_RDONLY, /*orFolder=*/true);
            file.sync();
            file.close();
        }
        // Not sooner: after a failure, the next flush still owes the rest.
        unflushed_.clear();
    }

private:
    /// Makes the folders of a file that is about to change, and gives its place.
    Place prepare(const fs::path& path) {
        MadeIn made;
        std::optional<Place> place = placeOf(path, &made, top());
        unflushed_.insert(made.begin(), made.end());
        unflushed_.insert({path, path.parent_path()});
        return std::move(*place);
    }

    void put(const std::string& path, std::string_view bytes, int mode) {
        const Place place = prepare(path);
        // A new file, never the old one changed: another name of it may belong to a backup. Never through a link
        // that someone put in the file's place, which could lead anywhere.
        if (mode == O_TRUNC) place.clear();
        if (mode == O_APPEND && place.holdsSharedFile()) copyAfresh(place);
        OpenFile file(place, O_WRONLY | O_CREAT | mode);
        file.write(bytes);
        file.startWriting();
        file.close();
    }

    /// Puts a copy of its own in the place of a file that has other names, so that what is appended reaches none of
    /// them. The copy is made beside it and then takes its name.
    static void copyAfresh(const Place& place) {
        const Place fresh{Descriptor(::dup(place.folder.get())), place.name + ".fresh", place.path};
        fresh.clear();
        {
            const OpenFile in(place, O_RDONLY);
            OpenFile out(fresh, O_WRONLY | O_CREAT | O_EXCL);
            out.copyFrom(in);
            out.close();
        }
        require(::renameat(fresh.folder.get(), fresh.name.c_str(), place.folder.get(), place.name.c_str()) == 0,
                place.path);
    }

    const std::string& top() const { return top_ ? *top_ : root::dataFolder; }

    std::optional<std::string> top_;
    std::set<fs::path> unflushed_;
};

FileSystem* replaced = nullptr;

} // namespace

FileSystem& files() {
    static Disk disk;
    return replaced ? *replaced : disk;
}

void useFileSystem(FileSystem* replacement) { replaced = replacement; }

std::unique_ptr<FileSystem> diskBelow(std::string folder) { return std::make_unique<Disk>(std::move(folder)); }

std::optional<std::string> foreignPart(const std::string& folder, const std::string& path) {
    if (!path.starts_with(folder + "/")) fail(path + ": not below its folder");
    fs::path reached = folder;
    for (const fs::path& part : fs::path(path.substr(folder.size() + 1))) {
        if (part.empty() || part == "/") continue;
        reached /= part;
        const std::optional<Place> place = placeOf(reached, nullptr, folder);
        const std::optional<struct stat> facts = place ? place->facts() : std::nullopt;
        if (!facts) return std::nullopt;
        if (!S_ISREG(facts->st_mode) && !S_ISDIR(facts->st_mode)) return reached.string();
    }
    return std::nullopt;
}
