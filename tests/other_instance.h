#pragma once

#include <sys/types.h>

#include <string>

namespace kalu::test {

// Another running instance of the program, as far as project locks go: a process that takes the
// lock on a project and holds it until it is ended.
class OtherInstance {
public:
    explicit OtherInstance(const std::string& project);
    ~OtherInstance() { End(); }
    OtherInstance(const OtherInstance&) = delete;
    OtherInstance& operator=(const OtherInstance&) = delete;

    // Ends as a crash would: the lock stays behind.
    void End();
    pid_t pid() const { return pid_; }
    bool held() const { return held_; }

private:
    pid_t pid_ = -1;
    bool held_ = false;
};

}  // namespace kalu::test
