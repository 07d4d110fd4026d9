// tw_peak COMMAND ARGS...: runs the command and prints its peak resident memory on standard
// error ("tw_peak_kib N") once it ends, exiting as it did. A child's peak as the kernel counts
// it includes what its parent held when it was started (the pages are shared until exec), so
// a benchmark process that has grown would inflate every figure it measured; this launcher is
// small and starts the command itself. SIGTERM and SIGINT are passed on to the command.
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace {

volatile sig_atomic_t child = 0;

void passOn(int sig) {
  if (child > 0) kill(child, sig);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: tw_peak COMMAND ARGS...\n");
    return 2;
  }
  struct sigaction sa {};
  sa.sa_handler = passOn;
  sigaction(SIGTERM, &sa, nullptr);
  sigaction(SIGINT, &sa, nullptr);
  const pid_t pid = fork();
  if (pid < 0) return 2;
  if (pid == 0) {
    execv(argv[1], argv + 1);
    std::perror(argv[1]);
    _exit(127);
  }
  child = pid;
  int status = 0;
  rusage ru{};
  while (wait4(pid, &status, 0, &ru) < 0 && errno == EINTR) {
  }
  std::fprintf(stderr, "tw_peak_kib %ld\n", ru.ru_maxrss);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}
