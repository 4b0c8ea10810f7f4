#include "persistence/file_system.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <set>
#include <span>
#include <utility>

#include "base/resources.h"

namespace fs = std::filesystem;

namespace {

/// Large files are read in slices, so that two logs of tens of megabytes need no more memory than this.
constexpr std::size_t slice = 1 << 20;

/// The message may be sent as an error report, so it never holds a folder.
void check(std::error_code error, const fs::path& path) {
    if (error) fail(path.filename().string() + ": " + error.message());
}

class OpenFile {
public:
    /// Only a file, or a folder when asked, never a pipe or a device that someone put in its place: those could hold
    /// a read or a write for ever, or feed it without end. The descriptor never waits, so that even the opening of a
    /// pipe returns.
    OpenFile(fs::path path, int flags, bool orFolder = false)
        : path_(std::move(path)), descriptor_(::open(path_.c_str(), flags | O_CLOEXEC | O_NONBLOCK, 0600)) {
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

    /// Lets the disk begin its work, so that `sync` waits for many files at once.
    void startWriting() const { ::sync_file_range(descriptor_, 0, 0, SYNC_FILE_RANGE_WRITE); }
    void sync() { require(::fsync(descriptor_) == 0); }
    void close() { require(::close(std::exchange(descriptor_, -1)) == 0); }

private:
    void require(bool done) const {
        if (!done) check({errno, std::generic_category()}, path_);
    }

    fs::path path_;
    int descriptor_;
};

class Disk : public FileSystem {
public:
    /// A pipe, a device or a link to nothing in a file's place is no file of ours: it reads as a lost one.
    bool exists(const std::string& path) override {
        std::error_code error;
        const fs::file_status found = fs::status(path, error);
        if (found.type() == fs::file_type::not_found) return false;
        check(error, path);
        return fs::is_regular_file(found) || fs::is_directory(found);
    }
    std::string read(const std::string& path) override {
        const OpenFile file(path, O_RDONLY);
        std::string bytes(file.size(), '\0');
        file.readAt(bytes, 0);
        return bytes;
    }
    std::size_t size(const std::string& path) override {
        return checked(path, [&](auto& error) { return fs::file_size(path, error); });
    }
    void scan(const std::string& path, const std::function<void(std::string_view)>& take) override {
        const OpenFile file(path, O_RDONLY);
        std::string bytes(slice, '\0');
        for (std::size_t at = 0, total = file.size(); at < total; at += slice) {
            const std::size_t length = std::min(slice, total - at);
            file.readAt({bytes.data(), length}, at);
            take(std::string_view(bytes).substr(0, length));
        }
    }

    std::vector<std::string> list(const std::string& folder) override {
        std::vector<std::string> names;
        if (!exists(folder)) return names;
        std::error_code error;
        for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error))
            names.push_back(entry->path().filename());
        check(error, folder);
        return names;
    }

    void write(const std::string& path, std::string_view bytes) override { put(path, bytes, O_TRUNC); }
    void append(const std::string& path, std::string_view bytes) override { put(path, bytes, O_APPEND); }

    void copy(const std::string& from, const std::string& to) override {
        prepare(to);
        checked(to, [&](auto& error) { return fs::remove(to, error); });
        if (holdsNoFile(from)) return;
        checked(to, [&](auto& error) { return fs::copy_file(from, to, fs::copy_options::overwrite_existing, error); });
        OpenFile file(to, O_WRONLY | O_NOFOLLOW);
        file.startWriting();
        file.close();
    }

    void link(const std::string& from, const std::string& to) override {
        prepare(to);
        checked(to, [&](auto& error) { return fs::remove(to, error); });
        if (holdsNoFile(from)) return;
        std::error_code error;
        fs::create_hard_link(from, to, error);
        if (error) copy(from, to);
    }

    bool extend(const std::string& from, const std::string& to) override {
        const OpenFile source(from, O_RDONLY);
        // What someone put in the file's place, a link or a pipe, holds no beginning of ours: the file is written anew.
        if (!isPlainFile(to)) return false;
        OpenFile target(to, O_RDWR | O_APPEND | O_NOFOLLOW);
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
        prepare(to);
        unflushed_.insert(fs::path(from).parent_path());
        std::error_code error;
        fs::rename(from, to, error);
        check(error, from);
    }

    void remove(const std::string& path) override {
        if (checked(path, [&](auto& error) { return fs::remove_all(path, error); }) > 0)
            unflushed_.insert(fs::path(path).parent_path());
    }

    void flush() override {
        for (const fs::path& path : unflushed_) {
            // Only files and folders hold what a save wrote; a pipe moved aside holds nothing of it.
            if (!exists(path)) continue;
            OpenFile file(path, O_RDONLY, /*orFolder=*/true);
            file.sync();
            file.close();
        }
        // Not sooner: after a failure, the next flush still owes the rest.
        unflushed_.clear();
    }

private:
    template <class Operation>
    static auto checked(const fs::path& path, Operation operation)
        -> std::invoke_result_t<Operation, std::error_code&> {
        std::error_code error;
        const auto result = operation(error);
        check(error, path);
        return result;
    }

    /// A pipe, a device or a link to nothing that someone put in a file's place. It holds no file of ours, so a copy
    /// of it is what a copy of a lost file would be, none: a set that needs it is found damaged when it is read, and
    /// no save fails on it ever after.
    static bool holdsNoFile(const fs::path& path) {
        std::error_code error;
        return fs::exists(fs::symlink_status(path, error)) && !fs::is_regular_file(fs::status(path, error));
    }

    /// A file of its own: no link, no pipe, no device.
    static bool isPlainFile(const fs::path& path) {
        std::error_code error;
        return fs::is_regular_file(fs::symlink_status(path, error));
    }

    /// Makes the folder of a file that is about to change.
    void prepare(const fs::path& path) {
        const fs::path folder = path.parent_path();
        if (checked(path, [&](auto& error) { return fs::create_directories(folder, error); }))
            unflushed_.insert(folder.parent_path());
        unflushed_.insert({path, folder});
    }

    void put(const std::string& path, std::string_view bytes, int mode) {
        prepare(path);
        // A new file, never the old one changed: another name of it may belong to a backup. Never through a link
        // that someone put in the file's place, which could lead anywhere.
        if (mode == O_TRUNC) checked(path, [&](auto& error) { return fs::remove(path, error); });
        OpenFile file(path, O_WRONLY | O_CREAT | O_NOFOLLOW | mode);
        file.write(bytes);
        file.startWriting();
        file.close();
    }

    std::set<fs::path> unflushed_;
};

FileSystem* replaced = nullptr;

} // namespace

FileSystem& files() {
    static Disk disk;
    return replaced ? *replaced : disk;
}

void useFileSystem(FileSystem* replacement) { replaced = replacement; }
