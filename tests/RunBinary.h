// Runs the game binary as a player's tools would, capturing its output.
#pragma once

#include <array>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

struct RunResult {
  int code = -1;
  std::string out;  // standard output
  std::string err;  // standard error
};

inline std::string slurp(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  std::stringstream ss;
  ss << f.rdbuf();
  return ss.str();
}

// `args` is appended to the binary path as shell words; `stdinText` is fed to its input.
inline RunResult runGame(const std::string& args, const std::string& stdinText,
                         const std::string& scratch) {
  std::string in = scratch + "/stdin.txt", out = scratch + "/stdout.txt",
              err = scratch + "/stderr.txt";
  std::ofstream(in) << stdinText;
  std::string cmd = std::string(TW_BINARY) + " " + args + " <" + in + " >" + out + " 2>" + err;
  int status = std::system(cmd.c_str());
  RunResult r;
  r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  r.out = slurp(out);
  r.err = slurp(err);
  return r;
}
