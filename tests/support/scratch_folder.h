// A fresh temporary folder that goes, with all that is in it, at the end of its scope.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include "base/failure.h"

class ScratchFolder {
public:
    ScratchFolder() : path_(std::filesystem::temp_directory_path() / "annals-XXXXXX") {
        if (!mkdtemp(path_.data())) fail("no scratch folder");
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    const std::string& path() const { return path_; }

private:
    std::string path_;
};
