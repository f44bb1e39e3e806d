/*
 * Starts a program with both its output streams tied to one pipe, and reads that pipe to learn how
 * far the program has come. The constructor leaves a process id and the pipe's reading end, which
 * the waiting methods and the destructor share. An id of 0 means that the process has already been
 * waited for.
 */
#include "bench/support/Child.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <utility>

#include "bench/support/Measures.h"

std::string Child::Sibling(std::string_view name) {
    return std::filesystem::read_symlink("/proc/self/exe").replace_filename(name);
}

Child::Child(const std::vector<std::string>& command) {
    std::vector<char*> arguments;
    for (const std::string& word : command) arguments.push_back(const_cast<char*>(word.c_str()));
    arguments.push_back(nullptr);

    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe");
    posix_spawn_file_actions_t redirections;
    posix_spawn_file_actions_init(&redirections);
    for (const int stream : {STDOUT_FILENO, STDERR_FILENO}) {
        posix_spawn_file_actions_adddup2(&redirections, ends[1], stream);
    }
    const int failure = posix_spawnp(&id, arguments[0], &redirections, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&redirections);
    // While this side held a writing end too, reading would never reach the end of the output.
    close(ends[1]);
    if (failure != 0) {
        close(ends[0]);
        throw std::runtime_error("cannot start " + command.front());
    }
    output = fdopen(ends[0], "r");
}

Child::~Child() {
    // Calling kill with an id of 0 would signal this program's whole process group.
    if (id != 0) {
        kill(id, SIGTERM);
        waitpid(id, nullptr, 0);
    }
    std::fclose(output);
}

std::string Child::AwaitLine(std::string_view part) {
    std::array<char, 1024> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), output)) {
        const std::string_view line = buffer.data();
        if (line.find(part) != line.npos) return std::string(line.substr(0, line.find('\n')));
    }
    // At the end of the output fgets leaves the buffer as it was, so the message quotes the last
    // line printed.
    throw std::runtime_error(fmt::format("the program ended without printing \"{}\": {}", part, buffer.data()));
}

double Child::PeakMegabytes() const {
    return StatusMegabytes(id, "VmHWM");
}

double Child::AwaitEndPeakMegabytes() {
    std::array<char, 1024> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), output)) continue;
    rusage usage{};
    int status = 0;
    // All output is read first, because a program blocked on a full pipe would never end. The id
    // is cleared even on failure, so the destructor does not wait again.
    if (wait4(std::exchange(id, 0), &status, 0, &usage) < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        throw std::runtime_error(fmt::format("the program failed: {}", buffer.data()));
    }
    return static_cast<double>(usage.ru_maxrss) / 1024;
}
