#pragma once

#include <sys/types.h>

#include <cstdio>
#include <string>
#include <vector>

namespace sidestreet {

/// One of the programs that are built beside the tests, spoken to line by line. It is killed if it outlives this.
class ChildProcess {
public:
    /// `output` is the stream of the child's that `ReadLine` reads: 1 or 2.
    ChildProcess(const std::string& program, std::vector<std::string> arguments, int output = 1);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    void WriteLine(const std::string& line);
    /// Throws when the child has nothing more to say.
    std::string ReadLine();
    /// Sends the signal, and gives the exit status, or -1 if the signal killed it.
    int Stop(int signal);

private:
    pid_t pid_ = 0;
    std::FILE* from_child_ = nullptr;
    int socket_ = -1;
};

} // namespace sidestreet
