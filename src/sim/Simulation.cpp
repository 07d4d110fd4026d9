/*
 * Plays every run of every policy, in this process or spread over forked workers, and reports the
 * results. tasksOf fixes the order of the work, and a task's position in that list is also the
 * slot of its record. Workers send that position with each encoded record through a pipe, so
 * answers may arrive in any order. The parent plays whatever did not come back, which works
 * because playTask needs nothing but the options and the task. runSimulation times this and then
 * writes the CSV, the table and the plot.
 */
#include "sim/Simulation.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>

#include "sim/Policy.h"
#include "sim/RunPlayer.h"
#include "sim/SimPlot.h"
#include "sim/SimSummary.h"

#ifndef __EMSCRIPTEN__
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace tw::sim {

const std::vector<std::string>& policyNames() {
  static const std::vector<std::string> names{"greedy", "cautious", "random"};
  return names;
}

namespace {

struct Task {
  std::size_t policy = 0;
  int index = 0;
};

// The seed comes from the run's index and not from its policy, so run 5 of each policy starts from
// the same seed. If makePolicy returns null nothing is played, and the record keeps its default
// end, "stuck".
RunRecord playTask(const SimOptions& opt, const Task& t) {
  RunRecord r;
  r.index = t.index;
  r.policy = opt.policies[t.policy];
  r.seed = runSeed(opt.seed, t.index);
  auto policy = makePolicy(r.policy, r.seed);
  RunSetup setup{r.seed, opt.fromWorld, opt.worlds};
  if (policy) playRun(setup, *policy, r);
  return r;
}

// Policy by policy, run by run: with 3 runs each, the second policy's run 0 is task 3.
std::vector<Task> tasksOf(const SimOptions& opt) {
  std::vector<Task> tasks;
  for (std::size_t p = 0; p < opt.policies.size(); ++p)
    for (int i = 0; i < opt.runs; ++i) tasks.push_back({p, i});
  return tasks;
}

#ifndef __EMSCRIPTEN__
// Writes all of `text` to `fd`, through short writes and interrupts.
bool writeAll(int fd, const std::string& text) {
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    // An interrupted write has written nothing, so it is repeated from the same offset.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += std::size_t(n);
  }
  return true;
}
#endif

}  // namespace

std::vector<RunRecord> simulate(const SimOptions& opt) {
  const std::vector<Task> tasks = tasksOf(opt);
  std::vector<RunRecord> out(tasks.size());
  // No more workers than tasks, and at least one: 8 jobs for 3 tasks become 3, and no tasks at all
  // give 1.
  [[maybe_unused]] const int jobs = std::max(1, std::min<int>(opt.jobs, int(tasks.size())));
#ifndef __EMSCRIPTEN__
  if (jobs > 1) {
    // Worker w plays tasks w, w + jobs, ...: every worker gets early and late runs alike.
    struct Worker {
      pid_t pid = -1;
      // The read end of the worker's pipe; -1 when it was not started or has finished.
      int fd = -1;
      // Bytes after the last line end: the start of a record whose rest is still to come.
      std::string pending;
    };
    std::vector<Worker> workers(static_cast<std::size_t>(jobs));
    // Text still buffered at the fork would be copied into the child and printed twice.
    std::fflush(nullptr);
    for (int w = 0; w < jobs; ++w) {
      int fds[2];
      if (::pipe(fds) != 0) {
        std::perror("simulate: pipe");
        // Workers already started carry on; the tasks of those that were not are played by the
        // parent at the end.
        break;
      }
      const pid_t pid = ::fork();
      if (pid == 0) {
        ::close(fds[0]);
        // The fork also copied the read ends of the earlier workers' pipes, which belong to the
        // parent.
        for (auto& other : workers)
          if (other.fd >= 0) ::close(other.fd);
        bool ok = true;
        // With 3 jobs, worker 1 plays tasks 1, 4, 7 and so on. A failed write ends the loop, as
        // nobody would get the later records.
        for (std::size_t t = std::size_t(w); t < tasks.size() && ok; t += std::size_t(jobs))
          ok = writeAll(fds[1], std::to_string(t) + " " + encode(playTask(opt, tasks[t])) + "\n");
        ::close(fds[1]);
        // _exit does not flush stdio buffers, so this must come first.
        std::fflush(nullptr);
        ::_exit(ok ? 0 : 1);
      }
      ::close(fds[1]);
      // The parent has closed its own write end by now. While it held one, reading would never
      // report the end of the file, and later workers would inherit it.
      if (pid < 0) {
        std::perror("simulate: fork");
        ::close(fds[0]);
        break;
      }
      workers[std::size_t(w)] = {pid, fds[0], {}};
    }
    std::vector<bool> got(tasks.size(), false);
    std::vector<pollfd> polls;
    for (;;) {
      // Built anew each round, because finished workers drop out; the loop ends when none is left.
      polls.clear();
      for (auto& wk : workers)
        if (wk.fd >= 0) polls.push_back(pollfd{wk.fd, POLLIN, 0});
      if (polls.empty()) break;
      if (::poll(polls.data(), polls.size(), -1) < 0) {
        if (errno == EINTR) continue;
        break;
      }
      for (auto& wk : workers) {
        if (wk.fd < 0) continue;
        pollfd* p = nullptr;
        for (auto& q : polls)
          if (q.fd == wk.fd) p = &q;
        // A hang-up must lead to a read too: it may come with data still in the pipe, and only a
        // read of 0 bytes shows that the worker is done.
        if (!p || !(p->revents & (POLLIN | POLLHUP | POLLERR))) continue;
        char buf[65536];
        const ssize_t n = ::read(wk.fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        // End of file and a read error are treated alike: the worker is dropped, and its
        // unanswered tasks stay unmarked in `got`.
        if (n <= 0) {
          ::close(wk.fd);
          wk.fd = -1;
          continue;
        }
        wk.pending.append(buf, std::size_t(n));
        std::size_t nl;
        // One read may bring several records or only part of one, so just the complete lines are
        // taken out.
        while ((nl = wk.pending.find('\n')) != std::string::npos) {
          const std::string line = wk.pending.substr(0, nl);
          wk.pending.erase(0, nl + 1);
          const std::size_t space = line.find(' ');
          const std::size_t t = std::stoul(line.substr(0, space));
          // A line that fails to decode leaves its task unmarked, and the slot is overwritten when
          // the task is played again.
          if (t < out.size() && decode(line.substr(space + 1), out[t])) got[t] = true;
        }
      }
    }
    // Collects the ended children so that none stays a zombie. The test matters: waitpid with -1
    // would wait for any child.
    for (auto& wk : workers)
      if (wk.pid > 0) ::waitpid(wk.pid, nullptr, 0);
    // A task a worker did not answer for (it failed) is played here, so the answer is whole.
    for (std::size_t t = 0; t < tasks.size(); ++t)
      if (!got[t]) out[t] = playTask(opt, tasks[t]);
    return out;
  }
#endif
  for (std::size_t t = 0; t < tasks.size(); ++t) out[t] = playTask(opt, tasks[t]);
  return out;
}

int runSimulation(const SimOptions& opt) {
  // The steady clock does not jump when the system time is set. Only the playing is timed, not the
  // output.
  const auto t0 = std::chrono::steady_clock::now();
  const std::vector<RunRecord> records = simulate(opt);
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  int code = 0;
  if (!opt.csvFile.empty()) {
    std::ofstream csv(opt.csvFile, std::ios::binary);
    csv << csvHeader() << '\n';
    for (const RunRecord& r : records) csv << csvLine(r) << '\n';
    csv.flush();
    // A stream keeps its error state, so this one test after the flush catches a failed open as
    // well as a failed write.
    if (!csv) {
      std::cerr << "simulate: cannot write " << opt.csvFile << std::endl;
      code = 1;
    }
  }
  printSummary(std::cout, opt, records, seconds);
  // A CSV that failed does not keep the table and the plot from being made; it only sets the exit
  // code.
  if (!opt.plotFile.empty() && !writePlot(opt.plotFile, opt, records)) {
    std::cerr << "simulate: cannot write the plot " << opt.plotFile << std::endl;
    code = 1;
  }
  return code;
}

}  // namespace tw::sim
