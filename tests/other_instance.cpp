#include "other_instance.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>

#include "model/project_lock.h"

namespace kalu::test {

OtherInstance::OtherInstance(const std::string& project) {
    int ready[2];
    if (::pipe(ready) != 0) throw std::runtime_error("no pipe");
    pid_ = ::fork();
    if (pid_ < 0) throw std::runtime_error("no process for another instance");
    if (pid_ == 0) {
        ProjectLock lock = ProjectLock::Take(project);
        const char held = lock.held() ? '1' : '0';
        if (::write(ready[1], &held, 1) != 1) ::_exit(1);
        for (;;) ::pause();
    }
    char held = '0';
    if (::read(ready[0], &held, 1) != 1) held = '0';
    held_ = held == '1';
    ::close(ready[0]);
    ::close(ready[1]);
}

void OtherInstance::End() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
    pid_ = -1;
}

}  // namespace kalu::test
