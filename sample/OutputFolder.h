#pragma once

#include <filesystem>

namespace Tavek::Sample {

/// The folder that a sample is written to. A sample lists its own files, so that the next one can tell them from
/// anything that somebody would miss. The new game is drafted aside, and a failure leaves the earlier one as it was.
class OutputFolder {
public:
    /// Throws `std::runtime_error` when the folder holds anything but an earlier sample.
    explicit OutputFolder(std::filesystem::path folder);
    ~OutputFolder();
    OutputFolder(const OutputFolder&) = delete;
    OutputFolder& operator=(const OutputFolder&) = delete;

    /// An empty folder to write the game into.
    const std::filesystem::path& draft() const { return mDraft; }
    /// Replaces the earlier sample with the draft.
    void publish();

private:
    void refuseForeignFiles() const;

    std::filesystem::path mFolder, mDraft;
};

} // namespace Tavek::Sample
