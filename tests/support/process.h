#pragma once

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace kestrune {

/// Polls until `condition` holds. The limit only ends a run that has failed; no passing run comes near it.
bool eventually(const std::function<bool()>& condition,
                std::chrono::seconds limit = std::chrono::seconds(120));

/// Another program, ended with this object if it still runs.
class Process {
public:
    /// No shell is involved. To set the environment, begin the command with "env".
    explicit Process(std::vector<std::string> command);
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process();

    /// None while it runs. Death by a signal gives 128 and the signal's number.
    std::optional<int> exitStatus();
    /// Waits for the exit status. None if the program does not end.
    std::optional<int> finish();
    /// What it has printed so far, on both of its streams.
    std::string output() const;

private:
    TempFolder folder_;
    pid_t id_ = 0;
    std::optional<int> exitStatus_;
};

}  // namespace kestrune
