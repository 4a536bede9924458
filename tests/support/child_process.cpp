/*
 * Starts a program with one socket as both its input and the output stream under test, then talks
 * to it in lines. Writes go straight to the socket, reads through a `FILE` over the same
 * descriptor, and `Stop` both signals and reaps the child.
 */
#include "support/child_process.h"

#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>
#include <utility>

namespace sidestreet {

ChildProcess::ChildProcess(const std::string& program, std::vector<std::string> arguments, int output) {
    // The program is sought in the folder of the running test's own executable, not in the working
    // folder or `PATH`.
    arguments.insert(arguments.begin(), std::filesystem::read_symlink("/proc/self/exe").replace_filename(program));
    std::vector<char*> argv;
    // These pointers reach into `arguments`, which must not change until the spawn is done.
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    // Unlike a pipe, a socket can be written to without a signal when the child has died.
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) throw std::runtime_error("no socket pair");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDIN_FILENO);
    // The duplicates lack the close-on-exec flag, so they survive into the program while the
    // original ends close.
    posix_spawn_file_actions_adddup2(&actions, ends[1], output);
    const int error = posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // With this copy left open, `ReadLine` would never see the end of the stream after the child
    // dies.
    close(ends[1]);
    if (error != 0) {
        close(ends[0]);
        throw std::runtime_error("cannot start " + arguments[0]);
    }
    socket_ = ends[0];
    from_child_ = fdopen(socket_, "r");
}

ChildProcess::~ChildProcess() {
    if (pid_ != 0) Stop(SIGKILL);
    // This closes `socket_` too, as both share one descriptor.
    std::fclose(from_child_);
}

void ChildProcess::WriteLine(const std::string& line) {
    const std::string text = line + '\n';
    if (send(socket_, text.data(), text.size(), MSG_NOSIGNAL) < 0) throw std::runtime_error("the child is gone");
}

std::string ChildProcess::ReadLine() {
    std::string line;
    for (int letter = std::fgetc(from_child_); letter != '\n'; letter = std::fgetc(from_child_)) {
        if (letter == EOF) throw std::runtime_error("the child is gone");
        line += static_cast<char>(letter);
    }
    return line;
}

int ChildProcess::Stop(int signal) {
    // Clearing the pid first makes a second call return -1 instead of signalling a pid that may
    // have been reused.
    const pid_t pid = std::exchange(pid_, 0);
    int status = 0;
    if (pid == 0 || kill(pid, signal) != 0 || waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace sidestreet
