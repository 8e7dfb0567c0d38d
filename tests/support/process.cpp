/*
 * Runs another program as a child and follows it by polling. The constructor sends both output
 * streams to a file in the object's own folder, which output() reads back. exitStatus() asks the
 * system without blocking and keeps the answer; finish() and the destructor repeat that question
 * through eventually().
 */
#include "support/process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

namespace kestrune {

bool eventually(const std::function<bool()>& condition, std::chrono::seconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

Process::Process(std::vector<std::string> command) {
    std::vector<char*> arguments;
    for (std::string& word : command) arguments.push_back(word.data());
    // The argument list has to end with a null pointer. The others point into the strings of
    // `command`, which must stay untouched until the program is spawned.
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t streams;
    posix_spawn_file_actions_init(&streams);
    posix_spawn_file_actions_addopen(&streams, STDOUT_FILENO, (folder_.path() / "output").c_str(),
                                     O_WRONLY | O_CREAT, S_IRUSR | S_IWUSR);
    // Has to come after the open, as it copies whatever standard output leads to by then.
    posix_spawn_file_actions_adddup2(&streams, STDOUT_FILENO, STDERR_FILENO);
    const int error = posix_spawnp(&id_, arguments[0], &streams, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&streams);
    if (error != 0) throw std::system_error(error, std::generic_category(), "cannot run " + command[0]);
}

Process::~Process() {
    if (exitStatus()) return;
    kill(id_, SIGTERM);
    if (!eventually([this] { return exitStatus().has_value(); }, std::chrono::seconds(5))) kill(id_, SIGKILL);
}

std::optional<int> Process::exitStatus() {
    // A child's status can be collected once only, so after that the kept value answers.
    if (int status = 0; !exitStatus_ && waitpid(id_, &status, WNOHANG) == id_) {
        exitStatus_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    return exitStatus_;
}

std::optional<int> Process::finish() {
    eventually([this] { return exitStatus().has_value(); });
    return exitStatus_;
}

std::string Process::output() const {
    return contentOf(folder_.path() / "output");
}

}  // namespace kestrune
