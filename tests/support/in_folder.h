// Runs a test in a folder for the length of one scope: the game files of the
// PC/AT port and the default images are looked up in the current folder.
#pragma once

#include <filesystem>
#include <string>

class InFolder {
public:
    explicit InFolder(const std::string& folder) : back_(std::filesystem::current_path())
    {
        std::filesystem::current_path(folder);
    }
    ~InFolder() { std::filesystem::current_path(back_); }
    InFolder(const InFolder&) = delete;
    InFolder& operator=(const InFolder&) = delete;

private:
    std::filesystem::path back_;
};
