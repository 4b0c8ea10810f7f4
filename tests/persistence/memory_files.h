// A file system in memory, on which any one change can be made to fail.
#pragma once

#include <map>
#include <set>

#include "base/failure.h"
#include "persistence/file_system.h"

class MemoryFiles : public FileSystem {
public:
    enum class Fault {
        crash, ///< Nothing more happens, and what was not flushed is torn.
        fullDisk, ///< From then on nothing can be written, though files can be removed.
        hiccup, ///< Only this change fails.
    };

    std::map<std::string, std::string> content;
    /// What the system says of the fault when it strikes.
    std::string faultText = "the disk fails";

    /// The change number `n` from now on, counted from 0, goes wrong.
    void failAt(int n, Fault fault) {
        untilFault_ = n;
        fault_ = fault;
        struck_ = false;
    }
    /// Makes the disk sound again; true when the fault had struck.
    bool repair() {
        untilFault_ = -1;
        unflushed_.clear();
        return std::exchange(struck_, false);
    }

    bool exists(const std::string& path) override { return content.contains(path) || !list(path).empty(); }
    std::string read(const std::string& path) override {
        const auto file = content.find(path);
        if (file == content.end()) fail("no such file");
        return file->second;
    }
    std::size_t size(const std::string& path) override { return read(path).size(); }
    std::vector<std::string> list(const std::string& folder) override {
        std::set<std::string> names;
        for (const std::string& path : below(folder))
            names.insert(path.substr(folder.size() + 1, path.find('/', folder.size() + 1) - folder.size() - 1));
        return {names.begin(), names.end()};
    }

    void write(const std::string& path, std::string_view bytes) override { put(path, "", bytes); }
    void append(const std::string& path, std::string_view bytes) override {
        put(path, exists(path) ? read(path) : "", bytes);
    }
    void copy(const std::string& from, const std::string& to) override { put(to, "", read(from)); }
    void link(const std::string& from, const std::string& to) override { copy(from, to); }
    bool extend(const std::string& from, const std::string& to) override {
        const std::string source = read(from), had = read(to);
        if (!source.starts_with(had)) return false;
        append(to, source.substr(had.size()));
        return true;
    }
    void rename(const std::string& from, const std::string& to) override {
        change(/*needsSpace=*/false);
        for (const std::string& path : below(from)) content[to + path.substr(from.size())] = content[path];
        if (content.contains(from)) content[to] = content[from];
        erase(from);
    }
    void remove(const std::string& path) override {
        change(/*needsSpace=*/false);
        erase(path);
    }
    void flush() override {
        change(/*needsSpace=*/false);
        unflushed_.clear();
    }

private:
    std::vector<std::string> below(const std::string& folder) const {
        std::vector<std::string> paths;
        for (auto file = content.lower_bound(folder + '/');
             file != content.end() && file->first.starts_with(folder + '/'); ++file)
            paths.push_back(file->first);
        return paths;
    }
    void erase(const std::string& path) {
        for (const std::string& inner : below(path)) content.erase(inner);
        content.erase(path);
    }
    void change(bool needsSpace) {
        if (struck_ && (fault_ == Fault::crash || (fault_ == Fault::fullDisk && needsSpace))) fail("the disk is gone");
        if (untilFault_ < 0 || untilFault_-- > 0) return;
        struck_ = true;
        for (const std::string& path : unflushed_) {
            if (fault_ == Fault::crash && content.contains(path)) content[path].resize(content[path].size() / 2);
        }
        fail(faultText);
    }
    void put(const std::string& path, const std::string& kept, std::string_view bytes) {
        if (untilFault_ == 0) content[path] = kept + std::string(bytes.substr(0, bytes.size() / 2));
        change(/*needsSpace=*/true);
        content[path] = kept + std::string(bytes);
        unflushed_.insert(path);
    }

    std::set<std::string> unflushed_;
    int untilFault_ = -1;
    Fault fault_ = Fault::crash;
    bool struck_ = false;
};
