#include "test_support.h"

#include <fcntl.h>
#include <grp.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <vector>

namespace kalu::test {

TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "kalu-test-XXXXXX").string();
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (!::mkdtemp(name.data())) throw std::runtime_error("cannot create a temporary directory");
    path_ = name.data();
}

TempDir::~TempDir() {
    std::error_code ignored;
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add,
                                 ignored);
    std::filesystem::remove_all(path_, ignored);
}

void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
    if (!out) throw std::runtime_error("cannot write " + path);
}

std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string ExecutableDirectory() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().string();
}

ProgramRun RunProgram(const std::string& program, const std::vector<std::string>& arguments,
                      const std::function<void()>& inChild) {
    TempDir output;
    const std::string outPath = output.File("out"), errPath = output.File("err");
    const std::string path = program.find('/') == std::string::npos ? ExecutableDirectory() + "/" + program : program;
    std::vector<char*> argv{const_cast<char*>(path.c_str())};
    for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    const pid_t child = ::fork();
    if (child < 0) throw std::runtime_error("cannot start " + path);
    if (child == 0) {
        const int out = ::open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int err = ::open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (out < 0 || err < 0 || ::dup2(out, 1) < 0 || ::dup2(err, 2) < 0) ::_exit(127);
        if (inChild) inChild();
        ::execv(path.c_str(), argv.data());
        ::_exit(127);
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child) throw std::runtime_error("lost " + path);
    ProgramRun run;
    run.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = ReadBytes(outPath);
    run.err = ReadBytes(errPath);
    return run;
}

namespace {
constexpr uid_t kNobody = 65534;
constexpr int kSetupRefused = 3;

bool SwitchToNobody() { return ::setgroups(0, nullptr) == 0 && ::setgid(kNobody) == 0 && ::setuid(kNobody) == 0; }
}  // namespace

std::optional<std::string> AsOrdinaryUser(const std::function<std::string()>& work) {
    if (::geteuid() != 0) return work();
    return InChildProcess(SwitchToNobody, work);
}

std::optional<std::string> InChildProcess(const std::function<bool()>& setup, const std::function<std::string()>& work) {
    int channel[2];
    if (::pipe(channel) != 0) throw std::runtime_error("no pipe");
    const pid_t child = ::fork();
    if (child < 0) throw std::runtime_error("no process for the ordinary user");
    if (child == 0) {
        ::close(channel[0]);
        if (!setup()) ::_exit(kSetupRefused);
        std::string result;
        try {
            result = work();
        } catch (...) {
            ::_exit(5);  // never back into the test framework in a second process
        }
        for (std::size_t sent = 0; sent < result.size();) {
            const ssize_t n = ::write(channel[1], result.data() + sent, result.size() - sent);
            if (n <= 0) ::_exit(4);
            sent += static_cast<std::size_t>(n);
        }
        ::_exit(0);
    }
    ::close(channel[1]);
    std::string result;
    char buffer[4096];
    for (ssize_t n; (n = ::read(channel[0], buffer, sizeof buffer)) > 0;) result.append(buffer, static_cast<std::size_t>(n));
    ::close(channel[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (WIFEXITED(status) && WEXITSTATUS(status) == kSetupRefused) return std::nullopt;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error("the work in a child process ended with status " + std::to_string(status));
    return result;
}

void BecomeOrdinaryUser() {
    if (::geteuid() == 0 && !SwitchToNobody()) ::_exit(126);
}

void HandToOrdinaryUser(const std::filesystem::path& folder) {
    if (::geteuid() != 0) return;
    const auto give = [](const std::filesystem::path& path) {
        if (::lchown(path.c_str(), kNobody, kNobody) != 0) throw std::runtime_error("cannot chown " + path.string());
    };
    give(folder);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) give(entry.path());
}

std::string MakeFifo(const std::string& path) {
    if (::mkfifo(path.c_str(), 0666) != 0) throw std::runtime_error("cannot make a FIFO at " + path);
    return path;
}

std::string MakeSocket(const std::string& path) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    const bool bound = fd >= 0 && ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    if (fd >= 0) ::close(fd);
    if (!bound) throw std::runtime_error("cannot make a socket at " + path);
    return path;
}

NeverBlocks::NeverBlocks() { ::alarm(10); }
NeverBlocks::~NeverBlocks() { ::alarm(0); }

void CopyBatchToolInto(const TempDir& folder) {
    std::filesystem::permissions(folder.path(), std::filesystem::perms(0755));
    for (const char* name : {"kalu32-calc", "a_Fluide.hlp", "a_Material.hlp", "Beispiel.dr"})
        std::filesystem::copy_file(ExecutableDirectory() + "/" + name, folder.File(name));
}

std::string PdfText(const std::string& path) {
    const ProgramRun run = RunProgram("/usr/bin/pdftotext", {"-layout", path, "-"});
    return run.exitStatus == 0 ? run.out : std::string();
}

}  // namespace kalu::test
