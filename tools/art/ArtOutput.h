#pragma once

#include <string>

#include "Canvas.h"

namespace vex::art {

// Where a generator writes its pictures and whether every one got there: the output folder
// from the command line, a path prefix below it, and the success flag that the exit code
// reports. Every write is attempted; a failed one only clears the flag.
class ArtOutput {
public:
    // `prefix` is put between the folder and each name ("Textures/UI/").
    explicit ArtOutput(std::string prefix = "") : prefix_(std::move(prefix)) {}

    // Takes the folder from `argv`, which must hold exactly one argument; otherwise prints
    // "usage: <tool> OUTPUT_DIR" and answers false (the generator exits 2).
    bool Open(int argc, char** argv, const char* tool);
    void SetFolder(std::string folder) { folder_ = std::move(folder); }
    const std::string& Folder() const { return folder_; }

    // Writes `c` as <folder>/<prefix><name>.png.
    void Save(const Canvas& c, const std::string& name) { Note(c.SavePng(Path(name))); }
    // <folder>/<prefix><name>.png, for writers of their own.
    std::string Path(const std::string& name) const {
        return folder_ + "/" + prefix_ + name + ".png";
    }
    // Records the outcome of a write made elsewhere.
    void Note(bool written) { ok_ = written && ok_; }

    bool Ok() const { return ok_; }
    int ExitCode() const { return ok_ ? 0 : 1; }

private:
    std::string prefix_;
    std::string folder_;
    bool ok_ = true;
};

}  // namespace vex::art
